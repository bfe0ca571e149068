#pragma once
// What the mode select, the level select and the garage share: the background, the top bar
// (back, missions with its tip, add rubies), the ruby counter, the boat, and the missions and
// offer dialogs they open from it.

#include <array>
#include <cstddef>

#include "game/core/ImageButton.h"
#include "game/core/ScreenLayer.h"

namespace engine {
class LabelAtlas;
}

namespace game {

class LShop;

class MenuScreen : public ScreenLayer {
  public:
    /// Shows the profile's rubies on the counter.
    void updateRubyNum();

    /// Opens the missions dialog.
    void menu_RenWuCallback(engine::Ref* sender);
    /// The missions dialog closed: a claim may have brought rubies.
    void onEvent_LRenWu(const Event& event, const EventResult* result);
    /// An offer dialog this screen opened answered.
    virtual void onEvent_LShop(const Event& event, const EventResult* result) = 0;

    engine::LabelAtlas* getRubyLabel() const { return _labRuby; }
    engine::MenuItemSprite* getRenWuButton() const { return _renWuButton; }
    engine::MenuItemSprite* getBackButton() const { return _backButton; }
    engine::MenuItemSprite* getRubyButton() const { return _rubyButton; }

  protected:
    MenuScreen() = default;

    /// The top bar's buttons for Screen's table: back, missions, add rubies, in that order.
    template <class Screen> static constexpr std::array<ButtonRow<Screen>, 3> topBarRows() {
        return {{
            {"all/but_back.png",
             {57.0f, 447.0f},
             &Screen::menu_BackCallback,
             ButtonSound::First,
             &MenuScreen::_backButton},
            {"all/but_renwu.png",
             {697.0f, 447.0f},
             &MenuScreen::menu_RenWuCallback,
             ButtonSound::Last,
             &MenuScreen::_renWuButton},
            {"all/but_addRuby.png",
             {598.0f, 450.0f},
             &Screen::menu_RubyCallback,
             ButtonSound::Last,
             &MenuScreen::_rubyButton},
        }};
    }
    /// The top bar's rows followed by the screen's own, as one table.
    template <class Screen, std::size_t N>
    static constexpr std::array<ButtonRow<Screen>, N + 3>
    withTopBar(const std::array<ButtonRow<Screen>, N>& own) {
        const std::array<ButtonRow<Screen>, 3> bar = topBarRows<Screen>();
        std::array<ButtonRow<Screen>, N + 3> rows{};
        for (std::size_t i = 0; i < bar.size(); ++i) {
            rows[i] = bar[i];
        }
        for (std::size_t i = 0; i < N; ++i) {
            rows[bar.size() + i] = own[i];
        }
        return rows;
    }

    /// The sky behind everything.
    void addBackground();
    /// Adds the screen's one button menu at z and gives the missions button its tip.
    template <class Screen, std::size_t N>
    engine::Menu* addButtons(Screen* screen, const std::array<ButtonRow<Screen>, N>& rows, int z) {
        engine::Menu* menu = createButtonMenu<Screen>(screen, rows);
        if (menu != nullptr) {
            addChild(menu, z);
        }
        addMissionTip();
        return menu;
    }
    /// The ruby counter beside the add-rubies button, showing the profile's rubies.
    void addRubyCounter();
    /// The rocking, drifting boat at z.
    void addBoat(int z);
    /// Opens offer kind over this screen; its answer comes to onEvent_LShop.
    LShop* openShop(int kind);

  private:
    /// The tip on the missions button: brighter while a reward waits. Decided once, when built.
    void addMissionTip();

    engine::LabelAtlas* _labRuby = nullptr;         // the ruby counter
    engine::MenuItemSprite* _renWuButton = nullptr; // the missions button, carrying the tip
    engine::MenuItemSprite* _backButton = nullptr;
    engine::MenuItemSprite* _rubyButton = nullptr;
};

} // namespace game
