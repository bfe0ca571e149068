// The hero's boxes for each test, standing, ducking and in a car, around feet at (250, 80).
#include "game/actors/motion/HeroBoxes.h"

#include <gtest/gtest.h>

namespace {

using game::MotionPoint;
using game::MotionRect;

constexpr MotionPoint kFeet{250, 80};

void expectRect(const MotionRect& got, const MotionRect& want) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.w, want.w);
    EXPECT_DOUBLE_EQ(got.h, want.h);
}

TEST(HeroBoxes, EachTestMeasuresTheHeroWithItsOwnBox) {
    const MotionPoint pickup = game::coinPickupPoint(kFeet);
    struct Row {
        const char* name;
        MotionRect box;
        MotionRect expected;
    };
    // Rectangles are x, y, width and height, with y the lower edge. The obstacle, missile and
    // animal boxes are centred on the feet's x: 247.5 + 5 / 2 = 250. The coin boxes are centred on
    // 260 (227.5 + 65 / 2), and a car widens them around that same line: 211.25 + 97.5 / 2 = 260.
    // Ducking lowers the height and leaves x, y and width alone.
    const Row rows[] = {
        {"road body", game::roadBodyBox(kFeet), {255, 110, 25, 50}},
        {"road feet", game::roadFeetBox(kFeet), {242.5, 80, 15, 15}},
        {"obstacle, standing", game::obstacleBox(kFeet, false, false), {247.5, 85, 5, 80}},
        {"obstacle, ducking", game::obstacleBox(kFeet, true, false), {247.5, 85, 5, 32}},
        {"obstacle, in a car", game::obstacleBox(kFeet, false, true), {227.5, 85, 45, 80}},
        {"obstacle, ducking in a car", game::obstacleBox(kFeet, true, true), {227.5, 85, 45, 32}},
        {"missile, standing", game::missileBox(kFeet, false), {227.5, 85, 45, 80}},
        {"missile, ducking", game::missileBox(kFeet, true), {227.5, 85, 45, 32}},
        {"coin, standing", game::coinBox(pickup, false, false), {227.5, 85, 65, 95}},
        {"coin, ducking", game::coinBox(pickup, true, false), {227.5, 85, 65, 47.5}},
        {"coin, in a car", game::coinBox(pickup, false, true), {211.25, 85, 97.5, 114}},
        {"coin, ducking in a car", game::coinBox(pickup, true, true), {211.25, 85, 97.5, 57}},
        {"animal, standing", game::animalBox(kFeet, false, false), {212.5, 80, 75, 95}},
        {"animal, ducking", game::animalBox(kFeet, true, false), {212.5, 80, 75, 38}},
        {"animal, in a car", game::animalBox(kFeet, false, true), {175, 80, 150, 142.5}},
        {"animal, ducking in a car", game::animalBox(kFeet, true, true), {175, 80, 150, 57}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectRect(row.box, row.expected);
    }
}

TEST(HeroBoxes, ADuckingHeroPassesUnderAnObstacleThatAStandingOneHits) {
    // An obstacle box starting 40 above the feet, right at the hero's x.
    const MotionRect low{240, kFeet.y + 40, 20, 60};
    // The ducking box spans 85 to 117 and stays below the obstacle's lower edge at 80 + 40 = 120;
    // the standing one reaches 165. Both lie within the obstacle's width, 247.5 to 252.5 against
    // 240 to 260, so height alone decides.
    EXPECT_FALSE(game::overlapOf(game::obstacleBox(kFeet, true, false), low));
    EXPECT_TRUE(game::overlapOf(game::obstacleBox(kFeet, false, false), low));
}

TEST(HeroBoxes, RectanglesThatOnlyTouchOverlapWithNoWidth) {
    const MotionRect a{0, 0, 10, 10};
    // The right edge of one and the left edge of the other are both at 10, which still counts as
    // an overlap, of width 0 and height 10 - 5 = 5. A result that is present can therefore have no
    // area; a gap of 0.5 gives no result.
    const auto touching = game::overlapOf(a, {10, 5, 10, 10});
    ASSERT_TRUE(touching);
    EXPECT_DOUBLE_EQ(touching->w, 0);
    EXPECT_DOUBLE_EQ(touching->h, 5);
    EXPECT_FALSE(game::overlapOf(a, {10.5, 5, 10, 10}));
}

} // namespace
