// The missions dialog: rows by progress, a claim paying the catalogue's reward once, and the
// claimed mark on reopening.

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

// Opens the missions dialog from the mode select and checks its three rows against the mission id,
// progress and claimed flag kept for each slot. A finished, unclaimed row offers a claim button;
// an unfinished one shows a bar and a number. Those values have to be in the store before
// bootMenu. Claiming is followed through to the rubies, dashes and rockets in the profile, then
// through closing and reopening the dialog.
class MissionsDialogTest : public ScreenFixture {
  protected:
    // Gives null if the dialog did not open. It also lets the dialog settle, so a test that looks
    // at its first moments cannot use it.
    game::LRenWu* openMissions() {
        press(shown<game::LMuShi>()->getRenWuButton());
        game::LRenWu* missions = find<game::LRenWu>();
        settle();
        return missions;
    }
    // Recognises the mark by its picture among the row's direct children, whether visible or not.
    static bool showsClaimedMark(const engine::Node* row) {
        const engine::Sprite* mark = engine::Sprite::create("renwu/getted.png");
        for (const engine::Node* child : row->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite != nullptr && sprite->isFrameDisplayed(mark->getSpriteFrame()))
                return true;
        }
        return false;
    }
};

TEST_F(MissionsDialogTest, AClaimPaysTheCatalogueRewardOnceAndStaysClaimed) {
    struct Case {
        const char* name;
        int slot;
        int mission;
        int rubies;
        int dashes;
        int rockets;
    };
    // After the name come slot, mission, rubies, dashes and rockets: mission 10 in slot 2 pays 100
    // rubies, 3 dashes and 2 rockets. Mission 3 pays nothing, yet has to become claimed like the
    // others.
    const Case cases[] = {
        {"Mission1", 1, 1, 20, 0, 0},     {"Mission3GivesNothing", 1, 3, 0, 0, 0},
        {"Mission7", 2, 7, 200, 1, 0},    {"Mission10", 2, 10, 100, 3, 2},
        {"Mission13", 3, 13, 3000, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        const std::string slot = std::to_string(c.slot);
        store.setInt("_rwID_" + slot, c.mission);
        // At 100 a mission is finished, which is what brings out the claim button.
        store.setInt("_rwPro_" + slot, 100);
        bootMenu();
        game::LRenWu* missions = openMissions();
        ASSERT_NE(missions, nullptr);
        engine::MenuItemSprite* claim = missions->getClaimButton(c.slot);
        ASSERT_NE(claim, nullptr);
        press(claim);
        EXPECT_EQ(rubies(), c.rubies);
        EXPECT_EQ(profile()._chongciNum, c.dashes);
        EXPECT_EQ(profile()._huoJiandanNum, c.rockets);
        EXPECT_TRUE(profile().isRwGet(c.slot));
        EXPECT_FALSE(claim->isVisible());
        EXPECT_TRUE(showsClaimedMark(missions->getRow(c.slot)));
        // The hidden button takes no second claim.
        press(claim);
        // A second payout would double the amount, 40 instead of 20 for mission 1.
        EXPECT_EQ(rubies(), c.rubies);
        press(missions->getCloseButton());
        EXPECT_EQ(find<game::LRenWu>(), nullptr);

        game::LRenWu* again = openMissions();
        // Within the open dialog the claimed button is only hidden; a dialog built afterwards has
        // none for that slot.
        EXPECT_EQ(again->getClaimButton(c.slot), nullptr);
        EXPECT_TRUE(showsClaimedMark(again->getRow(c.slot)));
    }
}

TEST_F(MissionsDialogTest, UnfinishedRowsShowTheirProgressFillingFromZero) {
    store.setInt("_rwPro_1", 0);
    store.setInt("_rwPro_2", 40);
    store.setInt("_rwPro_3", 99);
    bootMenu();
    // Opened by hand because openMissions would settle first and let the bars fill before they are
    // read.
    press(shown<game::LMuShi>()->getRenWuButton());
    game::LRenWu* missions = find<game::LRenWu>();
    const int progress[] = {0, 40, 99};
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(missions->getClaimButton(slot), nullptr);
        const engine::Node* row = missions->getRow(slot);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTag(), game::kRowTagBase + slot);
        // The bar and the number hang on the row's last child, so another child added behind it
        // would break this search.
        const engine::Node* frame = row->getChildren().back();
        const engine::ProgressTimer* bar = nullptr;
        const engine::LabelAtlas* label = nullptr;
        for (const engine::Node* child : frame->getChildren()) {
            // Keeps the first of its kind and ignores later ones.
            bar = bar != nullptr ? bar : dynamic_cast<const engine::ProgressTimer*>(child);
            label = label != nullptr ? label : dynamic_cast<const engine::LabelAtlas*>(child);
        }
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(label, nullptr);
        // The number ends in a semicolon, a character of the label's picture set, so 40 reads as
        // "40;".
        EXPECT_EQ(label->getString(), std::to_string(progress[slot - 1]) + ";");
        // Leaves a little room for the frames that the press itself may have taken.
        EXPECT_LE(bar->getPercentage(), 5.0f);
    }
    // Long enough for the bars to reach their stored values.
    stepSeconds(1.1);
    for (int slot = 1; slot <= 3; ++slot) {
        for (const engine::Node* child : missions->getRow(slot)->getChildren().back()->getChildren()) {
            if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(child)) {
                EXPECT_FLOAT_EQ(bar->getPercentage(), static_cast<float>(progress[slot - 1]));
            }
        }
    }
}

TEST_F(MissionsDialogTest, NothingBeneathTheOpenDialogReacts) {
    bootMenu();
    openMissions();
    // Without the dialog above it, this button would lead to the level select.
    press(shown<game::LMuShi>()->getModeButton(2));
    EXPECT_NE(shown<game::LMuShi>(), nullptr);
    EXPECT_NE(find<game::LRenWu>(), nullptr);
}

} // namespace
} // namespace gametest
