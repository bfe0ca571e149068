// The offer dialog: what each kind shows, what its buttons answer, and its drop-in at any
// game speed.

#include "engine/runtime/Director.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

// Hears the offer's answers in place of an opener.
class ShopListener : public game::IEventListener {
  public:
    void onEvent_LShop(const Event& event, const EventResult*) {
        codes.push_back(event.code);
        kinds.push_back(game::LShop::kindOf(event));
    }
    std::vector<int> codes;
    std::vector<int> kinds;
};

// Opens offers directly on the booted screen, with the listener standing where an opener would, so
// a test sees the raw answer codes without any purchase following from them.
class ShopDialogTest : public ScreenFixture {
  protected:
    // Needs a booted screen to hang the dialog on. The dialog comes back still dropping in, so a
    // test that presses its buttons settles first.
    game::LShop* openShop(int kind) {
        game::LShop* dialog = game::LShop::createTun(kind);
        screen()->addChild(dialog, game::kDialogZ);
        dialog->runOut();
        dialog->setEventListener(&listener, &ShopListener::onEvent_LShop);
        return dialog;
    }
    // Looks at direct children only, and matches by the frame displayed: a throwaway sprite made
    // from the same picture supplies the frame to compare with.
    static bool hasChild(const engine::Node* parent, const char* picture) {
        const engine::Sprite* wanted = engine::Sprite::create(picture);
        for (const engine::Node* child : parent->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite != nullptr && sprite->isFrameDisplayed(wanted->getSpriteFrame()))
                return true;
        }
        return false;
    }

    // Keeps adding up over a whole test, so a table of presses has to empty both lists before each
    // row.
    ShopListener listener;
};

struct KindCase {
    const char* name;
    int kind;
    const char* title; // null: none
    const char* item;
    const char* cost; // null: none
};

const KindCase kKinds[] = {
    {"Rockets", 0, "shop/title_huoli.png", "shop/item_huoli.png", "paytxt/300.png"},
    {"Dashes", 1, "shop/title_kuangbao.png", "shop/item_kuangbao.png", "paytxt/300.png"},
    {"Hero3", 2, "shop/title_hero3.png", "shop/item_hero3.png", "paytxt/5000.png"},
    {"Car2", 3, "shop/title_shatanche.png", "shop/item_shatanche.png", "paytxt/4000.png"},
    {"Car3", 4, "shop/title_zhuangjiache.png", "shop/item_zhuangjiache.png", "paytxt/6000.png"},
    {"RubyPackHasNoCost", 5, "shop/title_ruby5000.png", "shop/item_ruby5000.png", nullptr},
    {"CarRepairHasNoTitle", 10, nullptr, "shop/item_remakeCar2.png", "paytxt/2000.png"},
    {"Car1", 11, "shop/title_car1.png", "shop/item_car1.png", "paytxt/3000.png"},
    {"Hero2", 12, "shop/title_hero2.png", "shop/item_hero2.png", "paytxt/2000.png"},
    {"LeaveGameHasNoCost", 13, "shop/title_close.png", "shop/item_close.png", nullptr},
    {"TooFewRubiesHasNoCost", 17, "shop/title_less.png", "shop/item_less.png", nullptr},
};

TEST_F(ShopDialogTest, EachKindShowsItsTitleItemAndCost) {
    bootMenu();
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        game::LShop* dialog = openShop(c.kind);
        const engine::Sprite* panel = dialog->getPanel();
        // The title's background must come and go with the title. Kind 10 has a null title, so
        // finding the background there fails the row.
        EXPECT_EQ(hasChild(panel, "renwu/titleBg.png"), c.title != nullptr);
        if (c.title != nullptr) {
            EXPECT_TRUE(hasChild(panel, c.title));
        }
        EXPECT_TRUE(hasChild(panel, c.item));
        // The cost sits on the dialog itself, under the panel, at the bottom of the screen.
        EXPECT_EQ(c.cost != nullptr && hasChild(dialog, c.cost), c.cost != nullptr);
        // Only the car repair expects an invisible panel; its item picture must still be a child
        // of that panel.
        EXPECT_EQ(panel->getOpacity(), c.kind == game::kShopCarRepair ? 0 : 255);
        EXPECT_EQ(dialog->getChildByTag(game::kShopShadeTag)->getOpacity(), 200);
        // The newest dialog is the last entry of the report, so back() describes the one just
        // opened.
        EXPECT_EQ(dialogs().back(), (nlohmann::json{{"name", "LShop"}, {"kind", c.kind}}));
        // All rows share one boot, so each takes its dialog away before the next one opens.
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(ShopDialogTest, OkAnswersZeroExceptForTheNoticeAndCloseAlwaysOne) {
    struct Case {
        const char* name;
        int kind;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {"OfferOk", game::kShopHero2, true, 0},         {"OfferClose", game::kShopHero2, false, 1},
        {"NoticeOk", game::kShopTooFewRubies, true, 1}, {"NoticeClose", game::kShopTooFewRubies, false, 1},
        {"LeaveOk", game::kShopLeaveGame, true, 0},     {"RepairClose", game::kShopCarRepair, false, 1},
    };
    bootMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.codes.clear();
        listener.kinds.clear();
        game::LShop* dialog = openShop(c.kind);
        settle();
        // Cleared after the drop-in and right before the press, so the count below covers the
        // sounds of this press alone.
        audio.clear();
        press(c.ok ? dialog->getOkButton() : dialog->getCloseButton());
        // Comparing whole lists also proves that one press gives one answer: a second event would
        // make {0, 0} out of {0}.
        EXPECT_EQ(listener.codes, std::vector<int>{c.code});
        EXPECT_EQ(listener.kinds, std::vector<int>{c.kind});
        EXPECT_EQ(timesPlayed("sound/button.mp3"), 1);
        // The dialog never removes itself.
        EXPECT_EQ(shop(), dialog);
        dialog->removeFromParentAndCleanup(true);
    }
}

// Seconds here are counted in director steps, whatever the time scale. 0.45 s is 27 frames, when
// the panel must still be moving, and 0.05 s more makes 30, when it must rest at (400, 240). A
// half-second drop that followed the game speed would land after 15 frames at scale 2 and fail the
// first check.
TEST_F(ShopDialogTest, DropsInWithinHalfASecondOfRealTimeAtAnySpeed) {
    for (const float timeScale : {1.0f, 1.4f, 2.0f}) {
        SCOPED_TRACE(timeScale);
        freshRow();
        bootMenu();
        engine::Director::getInstance()->setTimeScale(timeScale);
        game::LShop* dialog = openShop(game::kShopRockets);
        stepSeconds(0.45);
        EXPECT_NE(dialog->getPanel()->getPosition(), engine::Vec2(400.0f, 240.0f));
        stepSeconds(0.05);
        EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(400.0f, 240.0f));
    }
}

TEST_F(ShopDialogTest, NothingBeneathAnOpenOfferReactsToTouches) {
    bootMenu();
    openShop(game::kShopRubies);
    settle();
    // The tap goes to the centre of a button under the dialog. Staying on the mode select shows
    // that the button never got it, and the empty code list that the offer did not take it for an
    // answer.
    press(shown<game::LMuShi>()->getModeButton(1));
    EXPECT_NE(shown<game::LMuShi>(), nullptr);
    EXPECT_EQ(profile()._nowMoshi, 1);
    EXPECT_TRUE(listener.codes.empty());
}

} // namespace
} // namespace gametest
