/*
 * Runs the garage screen: the large hero and car pictures on the left, an info panel with a hero
 * page and a car page, and the tabs, arrows and go button that drive them. _isHeroPage decides
 * which page is visible and which of the two ids the arrows change. createHero and createCar
 * replace a picture and record its id, so _heroId and _carId follow what is on display, while the
 * profile holds what is bought and mounted. The hero on display is written to the profile in
 * onExit.
 */
#include "game/screens/LZhuangBei.h"

#include <algorithm>
#include <string>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/core/AppManager.h"
#include "game/screens/AddSprite.h"
#include "game/screens/HeroEyeBlink.h"
#include "game/screens/LShop.h"

namespace game {

namespace {

constexpr int kButtonsZ = 90;
// The hero is drawn over the car (4 against 3), both over the info panel at 0, and the buttons
// over them all.
constexpr int kHeroZ = 4;
constexpr int kCarZ = 3;
constexpr int kPanelZ = 0;
constexpr int kChoices = 3; // heroes and cars alike

// The arrows sway outwards and back.
constexpr float kSway = 20.0f;
constexpr float kSwaySeconds = 1.5f;

// Both moves have the same length in opposite directions, so the arrow returns to its place after
// 3 seconds and doesn't wander off. The sign of outwards picks the side: -20 for the left arrow,
// 20 for the right.
void sway(engine::Node* arrow, float outwards) {
    if (arrow == nullptr) {
        return;
    }
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kSwaySeconds, {outwards, 0.0f}),
                                 engine::MoveBy::create(kSwaySeconds, {-outwards, 0.0f}))));
}

// For example, the prefix "zhuangbei/car_" and id 2 give "zhuangbei/car_2.png".
std::string numbered(const char* prefix, int id) {
    return prefix + std::to_string(id) + ".png";
}

} // namespace

// The tabs play their sound by handler, so that pressing the tab of the page already open stays
// silent.
const std::array<ButtonRow<LZhuangBei>, 6> LZhuangBei::kButtons =
    withTopBar<LZhuangBei>(std::array<ButtonRow<LZhuangBei>, 3>{{
        {"zhuangbei/but_juese.png",
         {125.0f, 68.0f},
         &LZhuangBei::menu_JueSeCallback,
         ButtonSound::ByHandler,
         &LZhuangBei::_heroTab},
        {"zhuangbei/but_car.png",
         {267.0f, 68.0f},
         &LZhuangBei::menu_CarCallback,
         ButtonSound::ByHandler,
         &LZhuangBei::_carTab},
        {"zhuangbei/but_go.png",
         {629.0f, 57.0f},
         &LZhuangBei::menu_GoCallback,
         ButtonSound::Last,
         &LZhuangBei::_goButton},
    }});

// Kept apart from kButtons because the arrows are added to the info panel, and their positions
// count from its corner.
const std::array<ButtonRow<LZhuangBei>, 2> LZhuangBei::kArrows{{
    {"zhuangbei/but_left.png",
     {22.0f, 149.0f},
     &LZhuangBei::menu_LeftCallback,
     ButtonSound::First,
     &LZhuangBei::_leftArrow},
    {"zhuangbei/but_right.png",
     {371.0f, 149.0f},
     &LZhuangBei::menu_RightCallback,
     ButtonSound::First,
     &LZhuangBei::_rightArrow},
}};

LZhuangBei* LZhuangBei::createTun() {
    return assemble<LZhuangBei>(TouchSwitch::On);
}

LZhuangBei* LZhuangBei::create() {
    return engine::createAutoreleased<LZhuangBei>();
}

void LZhuangBei::createItem() {
    const AppManager* profile = AppManager::sharedInstance();
    addBackground();
    createHero(profile->_nowHeroID);
    // A _nowCarID below 1 means that no car is mounted, but the car page still needs one to show,
    // so it starts with car 1. The line after next hides the large picture unless that car is
    // bought.
    createCar(std::max(1, profile->_nowCarID));
    if (_carSp != nullptr) {
        _carSp->setVisible(profile->isCarBuy(_carId));
    }

    _infoBg = addSprite(this, "zhuangbei/showBg.png", {564.0f, 261.0f}, kPanelZ);
    if (_infoBg != nullptr) {
        _heroInfo = engine::Node::create();
        _carInfo = engine::Node::create();
        _infoBg->addChild(_heroInfo);
        _infoBg->addChild(_carInfo);
        createHeroInInfo(_heroId);
        createCarInInfo(_carId);
        // Matches _isHeroPage, which starts out true; page and getPageButton rely on the flag and
        // the visible page agreeing.
        _carInfo->setVisible(false);
        if (engine::Menu* arrows = createButtonMenu<LZhuangBei>(this, kArrows)) {
            _infoBg->addChild(arrows, kButtonsZ);
        }
        // The arrow fields are filled by the menu made just above. If that failed they are null,
        // and sway leaves them alone.
        sway(_leftArrow, -kSway);
        sway(_rightArrow, kSway);
    }

    addButtons(this, kButtons, kButtonsZ);
    addRubyCounter();
    addBoat(-1);
}

// The old picture goes first, otherwise paging would pile up heroes on the same spot. The blink is
// added anew because it belongs to the picture just replaced.
void LZhuangBei::createHero(int id) {
    if (_heroSp != nullptr) {
        _heroSp->removeFromParentAndCleanup(true);
    }
    _heroId = id;
    _heroSp = addSprite(this, numbered("zhuangbei/hero_", id).c_str(), {193.0f, 246.0f}, kHeroZ);
    addEyeBlink(_heroSp, id);
}

void LZhuangBei::createCar(int id) {
    if (_carSp != nullptr) {
        _carSp->removeFromParentAndCleanup(true);
    }
    _carId = id;
    _carSp = addSprite(this, numbered("zhuangbei/car_", id).c_str(), {207.0f, 188.0f}, kCarZ);
}

void LZhuangBei::onExit() {
    AppManager::sharedInstance()->setNowHero(_heroId);
    MenuScreen::onExit();
}

void LZhuangBei::menu_BackCallback(engine::Ref*) {
    sendEvent(this, 0);
}

// Just the hero decides whether the run may start. One that isn't bought yet opens its offer
// instead, and the garage stays.
void LZhuangBei::menu_GoCallback(engine::Ref*) {
    if (AppManager::sharedInstance()->isHeroBuy(_heroId)) {
        sendEvent(this, 1);
        return;
    }
    openShop(heroOffer(_heroId));
}

void LZhuangBei::menu_JueSeCallback(engine::Ref*) {
    if (_isHeroPage) {
        return;
    }
    AppManager::sharedInstance()->playSound(kButtonSound, false);
    showHeroPage();
}

void LZhuangBei::menu_CarCallback(engine::Ref*) {
    if (!_isHeroPage) {
        return;
    }
    AppManager::sharedInstance()->playSound(kButtonSound, false);
    showCarPage();
}

// A bought car on display is left as it is. Otherwise the mounted car takes its place: with car 3
// on trial and car 1 mounted, the picture and _carId go back to 1. With none mounted the picture
// is hidden but _carId stays 3, so the car page opens there again.
void LZhuangBei::showHeroPage() {
    const AppManager* profile = AppManager::sharedInstance();
    _isHeroPage = true;
    _heroInfo->setVisible(true);
    _carInfo->setVisible(false);
    // Back on the hero page the left shows the car that goes along, if any.
    if (profile->isCarBuy(_carId)) {
        return;
    }
    if (profile->_nowCarID >= 1) {
        createCar(profile->_nowCarID);
        _carSp->setVisible(true);
    } else if (_carSp != nullptr) {
        _carSp->setVisible(false);
    }
}

void LZhuangBei::showCarPage() {
    _isHeroPage = false;
    _heroInfo->setVisible(false);
    _carInfo->setVisible(true);
    // On this page even a car not yet bought is shown large, so a picture hidden by the hero page
    // has to come back.
    if (_carSp != nullptr) {
        _carSp->setVisible(true);
    }
    // Filled again because showHeroPage may have changed _carId since the page was last seen.
    createCarInInfo(_carId);
}

void LZhuangBei::menu_LeftCallback(engine::Ref*) {
    page(-1);
}

void LZhuangBei::menu_RightCallback(engine::Ref*) {
    page(1);
}

void LZhuangBei::page(int step) {
    // Works on 0..2 and shifts back to 1..3. From 1 a step of -1 gives (0 - 1 + 3) % 3 + 1 = 3,
    // and from 3 a step of 1 gives (2 + 1 + 3) % 3 + 1 = 1. Adding kChoices matters for the step
    // back, since % in C++ keeps a negative sign.
    const auto next = [step](int id) { return (id - 1 + step + kChoices) % kChoices + 1; };
    if (_isHeroPage) {
        const int id = next(_heroId);
        // The new id is passed along because createHero, which updates _heroId, runs after this.
        createHeroInInfo(id);
        createHero(id);
    } else {
        const int id = next(_carId);
        createCarInInfo(id);
        createCar(id);
    }
}

void LZhuangBei::menu_RubyCallback(engine::Ref*) {
    openShop(kShopRubies);
}

// Searches just the page now open, so a car button isn't found while the heroes are showing. Each
// button sits in a menu of its own, which is why a menu without the tag doesn't end the search;
// children that are no menus are passed over.
engine::MenuItemSprite* LZhuangBei::getPageButton(int tag) const {
    const engine::Node* page = _isHeroPage ? _heroInfo : _carInfo;
    if (page == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : page->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
            if (auto* button = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag))) {
                return button;
            }
        }
    }
    return nullptr;
}

} // namespace game
