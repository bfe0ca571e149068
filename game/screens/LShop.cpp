/*
 * Draws one offer dialog from a table row chosen by kind and reports which button was pressed.
 * createTun stores the kind, createItem looks it up and places title, item and cost, and the two
 * button handlers send confirm or decline. Nothing here touches the player's rubies. Openers learn
 * from kindOf which offer an event belongs to, as the event code alone doesn't tell.
 */
#include "game/screens/LShop.h"

#include <array>

#include "engine/runtime/Director.h"
#include "game/core/ImageButton.h"
#include "game/screens/AddSprite.h"

namespace game {

namespace {

// How one kind of offer looks. The item picture has no null case: createItem adds it unchecked.
struct ShopLook {
    int kind;
    const char* title; // null: no title and no title band
    const char* item;
    const char* cost; // null: no cost picture
};

// Found by the kind field and not by position, because the kind numbers have gaps: 5 is followed
// by 10, and 13 by 17. The order of the rows is therefore free.
constexpr ShopLook kLooks[] = {
    {kShopRockets, "shop/title_huoli.png", "shop/item_huoli.png", "paytxt/300.png"},
    {kShopDashes, "shop/title_kuangbao.png", "shop/item_kuangbao.png", "paytxt/300.png"},
    {kShopHero3, "shop/title_hero3.png", "shop/item_hero3.png", "paytxt/5000.png"},
    {kShopCar2, "shop/title_shatanche.png", "shop/item_shatanche.png", "paytxt/4000.png"},
    {kShopCar3, "shop/title_zhuangjiache.png", "shop/item_zhuangjiache.png", "paytxt/6000.png"},
    {kShopRubies, "shop/title_ruby5000.png", "shop/item_ruby5000.png", nullptr},
    {kShopCarRepair, nullptr, "shop/item_remakeCar2.png", "paytxt/2000.png"},
    {kShopCar1, "shop/title_car1.png", "shop/item_car1.png", "paytxt/3000.png"},
    {kShopHero2, "shop/title_hero2.png", "shop/item_hero2.png", "paytxt/2000.png"},
    {kShopLeaveGame, "shop/title_close.png", "shop/item_close.png", nullptr},
    {kShopTooFewRubies, "shop/title_less.png", "shop/item_less.png", nullptr},
};

// Null for a kind without a row; createItem then still shows the panel and both buttons, but no
// pictures.
const ShopLook* lookOf(int kind) {
    for (const ShopLook& look : kLooks) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

// A lighter shade than the other dialogs: the run under an offer stays readable.
constexpr std::uint8_t kShadeAlpha = 200;
constexpr engine::Vec2 kTitleBandAt{251.0f, 346.0f};
constexpr engine::Vec2 kTitleAt{255.0f, 345.0f};
constexpr engine::Vec2 kItemAt{255.0f, 196.0f};
// The cost sits at the bottom centre of the screen, outside the panel, above everything.
constexpr engine::Vec2 kCostAt{400.0f, 20.0f};
constexpr int kCostZ = 99;
constexpr float kDropSeconds = 0.5f;

} // namespace

const std::array<ButtonRow<LShop>, 2> LShop::kButtons{{
    {"shop/but_ok.png", {256.0f, 55.0f}, &LShop::menu_OkCallback, ButtonSound::First, &LShop::_okButton},
    {"shop/but_close.png",
     {477.0f, 323.0f},
     &LShop::menu_CloseCallback,
     ButtonSound::First,
     &LShop::_closeButton},
}};

LShop* LShop::createTun(int kind) {
    // The kind must be in place before createItem picks the pictures. Without this step it stays
    // 0, which is kShopRockets, as in a dialog from plain create.
    return assemble<LShop>(TouchSwitch::On, [kind](LShop& shop) { shop._kind = kind; });
}

LShop* LShop::create() {
    return engine::createAutoreleased<LShop>();
}

void LShop::createItem() {
    if (engine::LayerColor* shade = addShade(kShadeAlpha)) {
        shade->setTag(kShopShadeTag);
    }
    // The title, the item and the buttons are children of the panel, so there is nothing to build
    // without it.
    if (addPanel("shop/bg.png") == nullptr) {
        return;
    }
    if (const ShopLook* look = lookOf(_kind)) {
        if (look->title != nullptr) {
            addSprite(_bg, "renwu/titleBg.png", kTitleBandAt);
            addSprite(_bg, look->title, kTitleAt);
        }
        addSprite(_bg, look->item, kItemAt);
        if (look->cost != nullptr) {
            // Added to the dialog itself and not to _bg, so its position isn't measured from the
            // panel's corner.
            addSprite(this, look->cost, kCostAt, kCostZ);
        }
    }
    // The repair offer floats over the run without a panel; its pictures stay.
    if (_kind == kShopCarRepair) {
        _bg->setOpacity(0);
    }
    if (engine::Menu* menu = createButtonMenu<LShop>(this, kButtons)) {
        _bg->addChild(menu, kDialogMenuZ);
    }
}

void LShop::menu_OkCallback(engine::Ref*) {
    // Confirming the notice must never count as confirming an offer.
    sendEvent(this, _kind == kShopTooFewRubies ? kShopDecline : kShopConfirm);
}

void LShop::menu_CloseCallback(engine::Ref*) {
    sendEvent(this, kShopDecline);
}

// The cast gives null for a null sender as well as for another type. The answer -1 matches none of
// the kinds, so an opener's comparisons simply fail. The sender must still exist when this is
// called.
int LShop::kindOf(const IEventListener::Event& event) {
    const auto* shop = dynamic_cast<const LShop*>(event.sender);
    return shop != nullptr ? shop->_kind : -1;
}

// Actions run faster when time is sped up, so the length grows by the same factor: at scale 2 the
// drop is given 1.0 second, which passes in half a real one. At scales of 1 or less it stays 0.5.
float LShop::dropSeconds() const {
    const float timeScale = engine::Director::getInstance()->getTimeScale();
    return timeScale > 1.0f ? kDropSeconds * timeScale : kDropSeconds;
}

} // namespace game
