#pragma once
// The garage, shown before every run: the three heroes and the three cars paged through on an
// info panel, got for rubies, cars upgraded, repaired, mounted and taken off, and the run
// started with the hero on display. Reports 0 to go back and 1 to start the run. Whichever
// way it is left, the hero on display becomes the selected one.

#include "game/screens/MenuScreen.h"

namespace engine {
class Sprite;
}

namespace game {

class LZhuangBei : public MenuScreen {
  public:
    static LZhuangBei* createTun();
    static LZhuangBei* create();

    void createItem() override;
    /// The large hero picture on the left, for hero id (which goes on display).
    void createHero(int id);
    /// The large car picture on the left, for car id (which goes on display).
    void createCar(int id);
    /// Fills the hero page for hero id.
    void createHeroInInfo(int id);
    /// Fills the car page for car id.
    void createCarInInfo(int id);

    void menu_BackCallback(engine::Ref* sender);
    void menu_GoCallback(engine::Ref* sender);
    void menu_JueSeCallback(engine::Ref* sender);
    void menu_CarCallback(engine::Ref* sender);
    void menu_LeftCallback(engine::Ref* sender);
    void menu_RightCallback(engine::Ref* sender);
    void menu_OpenHeroCallback(engine::Ref* sender);
    void menu_OpenCarCallback(engine::Ref* sender);
    void menu_OnCarCallback(engine::Ref* sender);
    void menu_OffCarCallback(engine::Ref* sender);
    void menu_ReMixCarCallback(engine::Ref* sender);
    void menu_LevUpCarCallback(engine::Ref* sender);
    void menu_RubyCallback(engine::Ref* sender);
    void onEvent_LShop(const Event& event, const EventResult* result) override;

    /// Leaving the garage selects the hero on display.
    void onExit() override;

    bool isHeroPage() const { return _isHeroPage; }
    int getHeroId() const { return _heroId; }
    int getCarId() const { return _carId; }
    engine::Sprite* getHeroSp() const { return _heroSp; }
    engine::Sprite* getCarSp() const { return _carSp; }
    engine::Node* getHeroInfo() const { return _heroInfo; }
    engine::Node* getCarInfo() const { return _carInfo; }
    engine::MenuItemSprite* getLeftArrow() const { return _leftArrow; }
    engine::MenuItemSprite* getRightArrow() const { return _rightArrow; }
    engine::MenuItemSprite* getHeroTab() const { return _heroTab; }
    engine::MenuItemSprite* getCarTab() const { return _carTab; }
    engine::MenuItemSprite* getGoButton() const { return _goButton; }
    /// The page buttons by their tags (kGarage... below), or null when the page has none.
    engine::MenuItemSprite* getPageButton(int tag) const;

    /// What a car's repair costs, what each level of an upgrade costs, and the top level.
    static constexpr int kRepairCost = 1000;
    static constexpr int kLevelUpCostPerLevel = 100;
    static constexpr int kMaxCarLevel = 10;

    /// Tags of the page buttons, so tests and the info pages find them.
    static constexpr int kGetTag = 1;
    static constexpr int kRepairTag = 2;
    static constexpr int kLevelUpTag = 3;
    static constexpr int kOnTag = 4;
    static constexpr int kOffTag = 5;
    /// Tags of the car page's texts: level, its limit, life, its limit.
    static constexpr int kLevelTextTag = 11;
    static constexpr int kLifeTextTag = 13;
    static constexpr int kLifeMaxTextTag = 14;

  private:
    /// A step of the paging arrows, wrapping inside 1..3.
    void page(int step);
    /// Shows the hero page or the car page.
    void showHeroPage();
    void showCarPage();
    /// The offer kind that gets hero id or car id.
    static int heroOffer(int id);
    static int carOffer(int id);
    /// Takes cost rubies and refreshes the counter; with too few, takes nothing and shows the
    /// not-enough-rubies notice instead. True when paid.
    bool payRubies(int cost);
    /// What confirming each offer grants once paid.
    void grantHero(int id);
    void grantCar(int id);
    void grantRubyPack();
    /// A page button in its own group at the page's button z.
    engine::MenuItemSprite* addPageButton(engine::Node* page, const char* picture, const engine::Vec2& at,
                                          void (LZhuangBei::*handler)(engine::Ref*), int tag,
                                          ButtonSound sound = ButtonSound::First);
    void addCarTexts(int id);

    /// The screen's buttons: the top bar, the two tabs and go.
    static const std::array<ButtonRow<LZhuangBei>, 6> kButtons;
    static const std::array<ButtonRow<LZhuangBei>, 2> kArrows;

    bool _isHeroPage = true;           // the info panel shows heroes (else cars)
    int _heroId = 1;                   // hero on display, 1..3
    int _carId = 1;                    // car on display, 1..3
    engine::Sprite* _heroSp = nullptr; // large hero picture
    engine::Sprite* _carSp = nullptr;  // large car picture
    engine::Sprite* _infoBg = nullptr; // the info panel
    engine::Node* _heroInfo = nullptr; // the hero page's widgets
    engine::Node* _carInfo = nullptr;  // the car page's widgets
    engine::MenuItemSprite* _leftArrow = nullptr;
    engine::MenuItemSprite* _rightArrow = nullptr;
    engine::MenuItemSprite* _heroTab = nullptr;
    engine::MenuItemSprite* _carTab = nullptr;
    engine::MenuItemSprite* _goButton = nullptr;
};

} // namespace game
