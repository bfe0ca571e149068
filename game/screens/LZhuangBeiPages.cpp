/*
 * Builds the garage's hero page and car page, each emptied and filled again from the profile
 * rather than patched in place. The grant and button handlers change the profile first and then
 * call the build again, so a page shows the profile as it stood at that moment. Both builds place
 * their buttons through addPageButton, which gives each button a menu of its own, and their
 * numbers through addText. Ownership decides which buttons a page offers, and for a car so does
 * being the one in use.
 */
#include <array>
#include <string>

#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "game/actors/Car.h"
#include "game/core/AppManager.h"
#include "game/core/TxtAction.h"
#include "game/screens/AddSprite.h"
#include "game/screens/HeroEyeBlink.h"
#include "game/screens/LZhuangBei.h"

namespace game {

namespace {

constexpr int kPageButtonZ = 90;
constexpr int kTextZ = 9;
constexpr const char* kFont = "Thonburi";
// Text is aligned inside this box and the anchor belongs to the box, so alignment and anchor must
// agree: RIGHT with anchor x 1 makes the text end exactly at its position.
constexpr engine::Size kTextBox{400.0f, 100.0f};

// The two stats on each hero's caption picture.
struct HeroStats {
    const char* first;
    const char* second;
};
// Indexed by hero id minus 1, so hero 3 shows 10 and 30; an id outside 1..3 must be turned away
// before the lookup.
constexpr std::array<HeroStats, 3> kHeroStats{{{"4", "0"}, {"7", "0"}, {"10", "30"}}};

// A full bar would read as the next level's empty one; it stops a hair short.
constexpr float kFullBar = 99.99999f;

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kLimitBlue{40, 60, 137, 255};
constexpr engine::Color4B kRepairPurple{90, 0, 146, 255};
constexpr engine::Color4B kLevelUpBrown{128, 51, 5, 255};

// The car page's texts meet at this x: the value ends there, its limit starts there.
constexpr float kTextSeam = 280.0f;
constexpr float kLevelRowY = 246.0f;
constexpr float kLifeRowY = 186.0f;

// numbered("zhuangbei/hero_", 2) gives "zhuangbei/hero_2.png". The result is a temporary, so a
// c_str() taken from it lasts only for the call it is passed to.
std::string numbered(const char* prefix, int id) {
    return prefix + std::to_string(id) + ".png";
}

engine::Label* addText(engine::Node* parent, const std::string& text, float size,
                       engine::TextHAlignment align, const engine::Vec2& anchor, const engine::Vec2& at,
                       const engine::Color4B& colour, int tag = engine::Node::INVALID_TAG) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size, kTextBox, align,
                                                               engine::TextVAlignment::CENTER);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setTag(tag);
    parent->addChild(label, kTextZ);
    return label;
}

// A cost written on a page button, at the same place on every such button.
void addCost(engine::Node* button, int cost, const engine::Color4B& colour) {
    // Both callers pass addPageButton's result straight in, and that is null when the button could
    // not be made.
    if (button == nullptr) {
        return;
    }
    const engine::Size size = button->getContentSize();
    addText(button, std::to_string(cost), 24.0f, engine::TextHAlignment::CENTER, {0.5f, 0.5f},
            {size.width * 0.395f, size.height * 0.57f}, colour);
}

} // namespace

// Builds a one-row table and lets createButtonMenu turn it into a menu bound to this screen.
// Returns the button itself so that the caller can write a cost on it, hide it or animate it.
engine::MenuItemSprite* LZhuangBei::addPageButton(engine::Node* page, const char* picture,
                                                  const engine::Vec2& at,
                                                  void (LZhuangBei::*handler)(engine::Ref*), int tag,
                                                  ButtonSound sound) {
    const std::array<ButtonRow<LZhuangBei>, 1> row{{{picture, at, handler, sound}}};
    engine::Menu* menu = createButtonMenu<LZhuangBei>(this, row);
    // The count is tested because front() on an empty list is undefined; a menu without a button
    // is not added to the page.
    if (menu == nullptr || menu->getChildrenCount() == 0) {
        return nullptr;
    }
    page->addChild(menu, kPageButtonZ);
    engine::Node* button = menu->getChildren().front();
    // The tag goes on the button, which is a child of the menu and so a grandchild of the page.
    button->setTag(tag);
    return static_cast<engine::MenuItemSprite*>(button);
}

// An id outside 1..3 leaves the page as it was, because the check comes before the clearing.
void LZhuangBei::createHeroInInfo(int id) {
    if (_heroInfo == nullptr || id < 1 || id > 3) {
        return;
    }
    _heroInfo->removeAllChildrenWithCleanup(true);
    addSprite(_heroInfo, "zhuangbei/title_juese.png", {198.0f, 300.0f});
    if (engine::Sprite* hero =
            addSprite(_heroInfo, numbered("zhuangbei/hero_", id).c_str(), {105.0f, 131.0f})) {
        hero->setScale(0.75f);
        addEyeBlink(hero, id);
    }
    addSprite(_heroInfo, numbered("zhuangbei/name_hero_", id).c_str(), {113.0f, 246.0f});
    if (engine::Sprite* captions = addSprite(_heroInfo, "zhuangbei/hero_info_txt_1.png", {243.0f, 221.0f})) {
        // Positions are shares of the caption picture's size, so the numbers follow the picture.
        // The 1.2 puts the first one past the right edge: at x 120 for a picture 100 wide.
        const engine::Size size = captions->getContentSize();
        const HeroStats& stats = kHeroStats[static_cast<std::size_t>(id - 1)];
        addText(captions, stats.first, 24.0f, engine::TextHAlignment::CENTER, {0.5f, 0.5f},
                {size.width * 1.2f, size.height * 0.78f}, kWhite);
        addText(captions, stats.second, 24.0f, engine::TextHAlignment::CENTER, {0.5f, 0.5f},
                {size.width * 0.75f, size.height * 0.22f}, kWhite);
    }
    addSprite(_heroInfo, numbered("zhuangbei/hero_info_jieshao_", id).c_str(), {274.0f, 132.0f});
    if (!AppManager::sharedInstance()->isHeroBuy(id)) {
        addPageButton(_heroInfo, "zhuangbei/but_get.png", {267.0f, 42.0f}, &LZhuangBei::menu_OpenHeroCallback,
                      kGetTag, ButtonSound::Last);
    }
}

// Runs again after a car is got, put on, taken off, repaired or upgraded. The level is read once
// here for the bar, the upgrade cost and the level limit.
void LZhuangBei::createCarInInfo(int id) {
    if (_carInfo == nullptr || id < 1 || id > 3) {
        return;
    }
    const AppManager* profile = AppManager::sharedInstance();
    const int level = profile->getCarLev(id);
    // Without the clearing, every rebuild would stack a second set of pictures, buttons and tagged
    // texts on the first.
    _carInfo->removeAllChildrenWithCleanup(true);
    addSprite(_carInfo, "zhuangbei/title_car.png", {198.0f, 300.0f});
    if (Car* car = Car::createTun(id, _heroId)) {
        // The armoured car stands taller on its wheels.
        car->setPosition(113.0f, id == 3 ? 104.0f : 87.0f);
        _carInfo->addChild(car);
    }
    addSprite(_carInfo, numbered("zhuangbei/name_car_", id).c_str(), {113.0f, 246.0f});
    addSprite(_carInfo, "zhuangbei/car_info_txt_1.png", {224.0f, 216.0f});
    addCarTexts(id);

    if (engine::Sprite* barBg = addSprite(_carInfo, "zhuangbei/carLevBg.png", {270.0f, 216.0f})) {
        engine::ProgressTimer* bar =
            engine::ProgressTimer::create(engine::Sprite::create("zhuangbei/carLevPro.png"));
        if (bar != nullptr) {
            bar->setType(engine::ProgressTimer::Type::BAR);
            // A midpoint at x 0 and a change rate along x alone make the bar grow rightwards from
            // its left edge.
            bar->setMidpoint({0.0f, 0.5f});
            bar->setBarChangeRate({1.0f, 0.0f});
            // Each level fills a tenth: level 3 gives 30 percent, while level 10 gives 100 and is
            // held at kFullBar.
            const float filled = static_cast<float>(level * 10);
            bar->setPercentage(filled >= 100.0f ? kFullBar : filled);
            const engine::Size size = barBg->getContentSize();
            bar->setPosition(size.width * 0.5f, size.height * 0.5f);
            barBg->addChild(bar);
        }
    }

    if (profile->isCarBuy(id)) {
        // The handler plays the sound itself because a press on a car in full health must stay
        // silent.
        addCost(addPageButton(_carInfo, "zhuangbei/but_reMix.png", {267.0f, 106.0f},
                              &LZhuangBei::menu_ReMixCarCallback, kRepairTag, ButtonSound::ByHandler),
                kRepairCost, kRepairPurple);
        engine::MenuItemSprite* levelUp =
            addPageButton(_carInfo, "zhuangbei/but_levUp.png", {267.0f, 42.0f},
                          &LZhuangBei::menu_LevUpCarCallback, kLevelUpTag, ButtonSound::ByHandler);
        // menu_LevUpCarCallback charges this same product of level and price, so the two must
        // change together or the button shows a wrong cost.
        addCost(levelUp, level * kLevelUpCostPerLevel, kLevelUpBrown);
        // Hidden rather than left out, so the button keeps its place and tag in the tree. The
        // level limit is applied here; the callback does not test it.
        if (levelUp != nullptr && level >= kMaxCarLevel) {
            levelUp->setVisible(false);
        }
    } else {
        addPageButton(_carInfo, "zhuangbei/but_get.png", {267.0f, 42.0f}, &LZhuangBei::menu_OpenCarCallback,
                      kGetTag, ButtonSound::Last);
        addSprite(_carInfo, numbered("zhuangbei/car_info_jieshao_", id).c_str(), {274.0f, 122.0f});
    }

    // Taking a car off stores 0 as the current car, which matches no id in 1..3, so every page
    // then shows the "on" button.
    if (id == profile->_nowCarID) {
        addPageButton(_carInfo, "zhuangbei/but_off.png", {113.0f, 43.0f}, &LZhuangBei::menu_OffCarCallback,
                      kOffTag);
        if (engine::Sprite* badge = addSprite(_carInfo, "zhuangbei/get.png", {65.0f, 194.0f}, kPageButtonZ)) {
            badge->setScale(5.0f);
            // The badge drops from five times its size to 0.8, overshoots to 1.1 and settles at
            // 1.0, all in 0.25 seconds. It plays on every rebuild, so also after a repair or
            // upgrade of the car in use.
            badge->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.8f),
                                                      engine::ScaleTo::create(0.1f, 1.1f),
                                                      engine::ScaleTo::create(0.05f, 1.0f)));
        }
    } else {
        // Shown for a car not yet owned too; menu_OnCarCallback then opens that car's offer
        // instead of putting it on.
        runTxtAct(addPageButton(_carInfo, "zhuangbei/but_on.png", {113.0f, 43.0f},
                                &LZhuangBei::menu_OnCarCallback, kOnTag, ButtonSound::Last),
                  1.0f);
    }
}

// Relies on createCarInInfo having checked _carInfo and id. Each row is two labels meeting at
// kTextSeam, so the value can gain digits to the left without moving its limit.
void LZhuangBei::addCarTexts(int id) {
    const AppManager* profile = AppManager::sharedInstance();
    const int level = profile->getCarLev(id);
    const engine::Vec2 valueAnchor{1.0f, 0.5f};
    const engine::Vec2 limitAnchor{0.0f, 0.5f};
    addText(_carInfo, std::to_string(level), 20.0f, engine::TextHAlignment::RIGHT, valueAnchor,
            {kTextSeam, kLevelRowY}, kWhite, kLevelTextTag);
    // Needs no tag, since the top level is one constant for all cars.
    addText(_carInfo, " / " + std::to_string(kMaxCarLevel), 20.0f, engine::TextHAlignment::LEFT, limitAnchor,
            {kTextSeam, kLevelRowY}, kLimitBlue);
    addText(_carInfo, std::to_string(profile->getCarLife(id)), 20.0f, engine::TextHAlignment::RIGHT,
            valueAnchor, {kTextSeam, kLifeRowY}, kWhite, kLifeTextTag);
    // The health limit depends on the level as well as the car, so an upgrade changes this text
    // too.
    addText(_carInfo, " / " + std::to_string(AppManager::getCarLifeMax(id, level)), 20.0f,
            engine::TextHAlignment::LEFT, limitAnchor, {kTextSeam, kLifeRowY}, kLimitBlue, kLifeMaxTextTag);
}

} // namespace game
