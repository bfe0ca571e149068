// The level select: where each level sits on the strip, its locks and stars by the profile,
// the drag clamps, and what choosing a level does.

#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "game/app/ScreenIds.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

// Checks the strip of nine levels against the stored unlock level and star ratings, then moves it
// by touch and chooses levels from it. The store has to be filled before openLevels, which boots
// the menu and goes to the level select. Presses go through the fixture, while drag feeds raw
// touches to the event dispatcher and steps a frame after each. Positions on the strip and on the
// screen differ by the strip's own x, which several checks rely on.
class LevelSelectTest : public ScreenFixture {
  protected:
    game::LLev* levels() const { return shown<game::LLev>(); }
    void openLevels() {
        bootMenu();
        goToLevelSelect();
    }
    /// A finger dragged along y 400 (above every button) from x to x + dx in steps.
    void drag(float fromX, float dx) {
        auto& dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher.touchesBegan({{1, {fromX, 400.0f}}});
        stepFrames(1);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            // Counted from the starting point, not from the last step, so no rounding adds up and
            // the tenth move lands on the point where the finger lifts. A drag of -200 moves 20
            // units a step.
            dispatcher.touchesMoved({{1, {fromX + dx * static_cast<float>(i) / steps, 400.0f}}});
            stepFrames(1);
        }
        dispatcher.touchesEnded({{1, {fromX + dx, 400.0f}}});
        stepFrames(1);
    }
    // Counts the direct children of the button that are visible and show the given picture; hidden
    // stars are left out on purpose.
    static int visibleStars(const engine::Node* button, const char* picture) {
        // Made only for its sprite frame, which is what the children are compared with; it is not
        // added to the scene.
        const engine::Sprite* wanted = engine::Sprite::create(picture);
        int count = 0;
        for (const engine::Node* child : button->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite != nullptr && sprite->isVisible() &&
                sprite->isFrameDisplayed(wanted->getSpriteFrame()))
                ++count;
        }
        return count;
    }
};

TEST_F(LevelSelectTest, LevelsWindAlongThePathWithTheirNumbers) {
    // The heights repeat after four levels: 193, 265, 160, 265.
    const float ys[] = {193.0f, 265.0f, 160.0f, 265.0f, 193.0f, 265.0f, 160.0f, 265.0f, 193.0f};
    openLevels();
    for (int lev = 1; lev <= 9; ++lev) {
        SCOPED_TRACE(lev);
        engine::MenuItemSprite* button = levels()->getLevButton(lev);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), lev);
        // Level 1 sits at x 131 and level 9 at 1419, 161 units from one to the next.
        EXPECT_FLOAT_EQ(button->getPositionX(), 161.0f * static_cast<float>(lev) - 30.0f);
        // Each button bobs at most 6 units above its place.
        EXPECT_GE(button->getPositionY(), ys[lev - 1]);
        EXPECT_LE(button->getPositionY(), ys[lev - 1] + 6.0f);
        bool numbered = false;
        for (const engine::Node* child : button->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::LabelAtlas*>(child))
                numbered = label->getString() == std::to_string(lev);
        }
        EXPECT_TRUE(numbered);
    }
}

TEST_F(LevelSelectTest, LocksFollowTheUnlockedLevel) {
    store.setInt("jiesuoLev", 3);
    openLevels();
    for (int lev = 1; lev <= 9; ++lev) {
        SCOPED_TRACE(lev);
        // The unlocked level itself is open: with 3 stored, levels 1 to 3 carry no lock and 4 to 9
        // do.
        EXPECT_EQ(levels()->getLevButton(lev)->getChildByTag(game::kLevLockTag) != nullptr, lev > 3);
    }
    audio.clear();
    // Level 4 lies at 614 on the strip, so this brings it to 314 on the screen before it is
    // pressed.
    levels()->getLevNode()->setPositionX(-300.0f);
    press(levels()->getLevButton(4));
    EXPECT_EQ(screenId(), game::kScreenLevelSelect);
    // A locked level still sounds when pressed, but the chosen level stays at its starting 1.
    EXPECT_EQ(profile()._nowLevNum, 1);
    EXPECT_EQ(timesPlayed("sound/button.mp3"), 1);
}

TEST_F(LevelSelectTest, StarsShowTheBestRatingStored) {
    struct Case {
        const char* name;
        int stars;
        int filled; // visible filled stars
    };
    const Case cases[] = {{"None", 0, 0}, {"One", 1, 1}, {"Two", 2, 2}, {"Three", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        store.setInt("_levStar_2", c.stars);
        // Opens all nine levels, so that no lock on level 2 upsets the child count below.
        store.setInt("jiesuoLev", 9);
        openLevels();
        const engine::Node* button = levels()->getLevButton(2);
        const int frames = visibleStars(button, "lev/star_1_1.png") +
                           visibleStars(button, "lev/star_2_1.png") +
                           visibleStars(button, "lev/star_3_1.png");
        const int filled = visibleStars(button, "lev/star_1_2.png") +
                           visibleStars(button, "lev/star_2_2.png") +
                           visibleStars(button, "lev/star_3_2.png");
        // A single star is enough for all three empty frames to show.
        EXPECT_EQ(frames, c.stars > 0 ? 3 : 0);
        // The number of children is 9 for one star as for three, so visibility alone tells how
        // many are earned.
        EXPECT_EQ(filled, c.filled);
        // A level without stars carries no star pictures at all.
        EXPECT_EQ(button->getChildrenCount(), c.stars > 0 ? 9u : 3u);
    }
}

TEST_F(LevelSelectTest, DraggingStopsAtBothClamps) {
    openLevels();
    engine::Node* strip = levels()->getLevNode();
    EXPECT_EQ(strip->getPositionX(), 0.0f);
    drag(700.0f, -200.0f);
    // The strip runs ahead of the finger by half: 200 units of finger give 300 of strip.
    EXPECT_FLOAT_EQ(strip->getPositionX(), -300.0f);
    // At that rate one drag of 780 asks for 1170 units, more than the strip has left, so the later
    // drags push against the clamp while already there.
    for (int i = 0; i < 4; ++i)
        drag(790.0f, -780.0f);
    EXPECT_FLOAT_EQ(strip->getPositionX(), game::kLevStripMinX);
    // Level 9 then sits at x 292 on the screen.
    EXPECT_FLOAT_EQ(levels()->getLevButton(9)->convertToWorldSpace({0.0f, 0.0f}).x +
                        levels()->getLevButton(9)->getContentSize().width / 2.0f,
                    292.0f);
    for (int i = 0; i < 4; ++i)
        drag(10.0f, 780.0f);
    EXPECT_FLOAT_EQ(strip->getPositionX(), game::kLevStripMaxX);
}

TEST_F(LevelSelectTest, ChoosingAnUnlockedLevelLeadsToTheGarageAndBackToTheModes) {
    store.setInt("jiesuoLev", 5);
    openLevels();
    press(levels()->getLevButton(2));
    EXPECT_EQ(screenId(), game::kScreenGarage);
    EXPECT_EQ(profile()._nowLevNum, 2);
    // The chosen level is kept in memory only and is not written to the store.
    EXPECT_FALSE(store.entries().contains("_nowLevNum"));
    // Reached through the level select, the garage leads back there; reached straight from the
    // modes, it leads back to them.
    press(shown<game::LZhuangBei>()->getBackButton());
    EXPECT_EQ(screenId(), game::kScreenLevelSelect);
    press(levels()->getBackButton());
    EXPECT_EQ(screenId(), game::kScreenModeSelect);
}

TEST_F(LevelSelectTest, ConfirmingTheRubyOfferAddsFiveHundred) {
    openLevels();
    press(levels()->getRubyButton());
    // Comparing the whole report also shows that no second dialog is open.
    EXPECT_EQ(dialogs(), (nlohmann::json::array({{{"name", "LShop"}, {"kind", game::kShopRubies}}})));
    answerShop(true);
    EXPECT_EQ(rubies(), 500);
    EXPECT_EQ(rubyCounter(), "500");
}

} // namespace
} // namespace gametest
