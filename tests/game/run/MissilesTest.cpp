// Missiles from the marks of a piece: the warning line at the mark's height plus 30 shows once
// the mark is due, warns for 2.8 s and fires a missile from the right edge to the left at 700
// units a second; game time throughout, so a paused run holds them and a dash hurries them.

#include <gtest/gtest.h>

#include <algorithm>

#include "SpecialsFixture.h"
#include "engine/assets/TMXReader.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using game::GameLayer;

constexpr const char* kLine = "game/paoLine.png";
constexpr const char* kSign = "game/paoWarning.png";
constexpr const char* kMissile = "map/missil.png";
constexpr double kFrame = 1.0 / 60.0;

class MissilesTest : public SpecialsFixture {
  protected:
    // Builds a piece of the run's own map holding one missile mark at (x, y) and nothing else
    // in its "roadblock" group, as the map streaming reads it.
    void readMark(float x, float y) {
        GameLayer* layer = run();
        engine::TMXMapInfo info;
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // tests check for the line or the missile themselves.
        ASSERT_TRUE(engine::TMXReader::readFile(layer->_mapFile1, info));
        auto group = std::find_if(info.objectGroups.begin(), info.objectGroups.end(),
                                  [](const engine::TMXObjectGroupInfo& g) { return g.name == "roadblock"; });
        ASSERT_NE(group, info.objectGroups.end());
        // Only the objects of this local copy are replaced; the map's other data stays as read. ID
        // 19 is what makes the object a missile mark.
        group->objects = {
            engine::ValueMap{{"x", x}, {"y", y}, {"width", 40.0f}, {"height", 40.0f}, {"ID", 19}}};
        engine::TMXTiledMap* piece = engine::TMXTiledMap::createWithInfo(info, layer->_mapFile1);
        ASSERT_NE(piece, nullptr);
        // Counted just before the call, so obstacles the run already has do not disturb the check.
        const std::size_t rocks = layer->_rocks.size();
        layer->createRock(piece);
        EXPECT_EQ(layer->_rocks.size(), rocks) << "a mark makes no obstacle";
    }
    engine::Sprite* line() const {
        const std::vector<engine::Sprite*> lines = showingPicture(kLine);
        // Null means no line or more than one, so a test that gets a line also knows it is the
        // only one. The line is found as soon as its mark is read, even while its opacity is still
        // 0.
        return lines.size() == 1 ? lines.front() : nullptr;
    }
};

// When a mark's warning shows and its missile flies, in game time after its piece was read.
struct MarkCase {
    const char* name;
    // Every 350 units delay the warning by one second: x 0 warns at 1.2 s and x 350 at 2.2 s.
    float x;
    bool dash;        // the whole time at the dash's speed
    double pausedFor; // the run paused this long right after the piece was read
    double warnsAt;   // game seconds
    // The warning time plus 2.8 s, so 1.2 gives 4.0 and 2.2 gives 5.0.
    double firesAt;
};

class MissileMarkTest : public MissilesTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(MissileMarkTest, WarnsThenFiresOnTime) {
    const MarkCase& c = GetParam();
    GameLayer* layer = standingRun();
    if (c.dash) {
        // A press with no dash left would open the offer and pause the run instead. The dash has
        // to be under way before the mark is read, so that the whole wait passes at its speed.
        profile()._chongciNum = 1;
        pressDash();
        ASSERT_TRUE(layer->_hero->_inChongCi);
    }
    const double read = gameTime();
    readMark(c.x, 300);
    engine::Sprite* warning = line();
    ASSERT_NE(warning, nullptr);
    // The line leaves its parent when the missile flies, yet it is examined after that. This
    // reference keeps it alive, and its child sign with it.
    const engine::RefPtr<engine::Sprite> keep(warning);
    ASSERT_EQ(warning->getChildrenCount(), 1u);
    auto* sign = dynamic_cast<engine::Sprite*>(warning->getChildren().front());
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getTexture()->getName(), kSign);
    EXPECT_EQ(warning->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    // The mark's y of 300 plus 30 gives 330.
    EXPECT_EQ(warning->getPosition(), engine::Vec2(800, 330));
    EXPECT_EQ(sign->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(sign->getPosition(), engine::Vec2(800, 10));
    if (c.pausedFor > 0) {
        layer->tunPauseLayer(layer);
        stepSeconds(c.pausedFor);
        // The two seconds of the pause are longer than the 1.2 s after which the line would have
        // shown, so an opacity of 0 proves that the pause holds it back.
        EXPECT_EQ(warning->getOpacity(), 0);
        layer->tunResumeLayer(layer);
    }

    // One step covers this much game time, so the tolerance grows with the time scale during a
    // dash.
    const double frame = kFrame * engine::Director::getInstance()->getTimeScale();
    ASSERT_TRUE(stepUntil([&] { return warning->getOpacity() > 0; }, 60 * 8));
    // gameTime goes on counting through a pause, so the pause is added to the expected time: 1.2 +
    // 2.0 = 3.2 s for the paused case.
    EXPECT_NEAR(gameTime() - read, c.warnsAt + c.pausedFor * (c.dash ? 2.0 : 1.0), 1.5 * frame);
    stepSeconds(0.5);
    EXPECT_GT(sign->getOpacity(), 0) << "the sign shows with the line";
    std::uint8_t faintest = 255;
    std::uint8_t brightest = 0;
    // Opacity is sampled once a frame and may miss the exact ends of the pulse, hence the limits
    // of 110 and 245 rather than 100 and 255.
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        faintest = std::min(faintest, warning->getOpacity());
        brightest = std::max(brightest, warning->getOpacity());
    }
    EXPECT_LE(faintest, 110);
    EXPECT_GE(brightest, 245) << "the line pulses between 100 and 255";
    EXPECT_GE(faintest, 100);

    ASSERT_TRUE(stepUntil([&] { return !layer->_feiDans.empty(); }, 60 * 8));
    EXPECT_NEAR(gameTime() - read, c.firesAt + c.pausedFor * (c.dash ? 2.0 : 1.0), 1.5 * frame);
    EXPECT_EQ(warning->getParent(), nullptr) << "the line goes when the missile flies";
    EXPECT_EQ(layer->_feiDans.front()->getPositionY(), 330.0f);
}

INSTANTIATE_TEST_SUITE_P(Marks, MissileMarkTest,
                         testing::Values(MarkCase{"atTheStart", 0, false, 0, 1.2, 4.0},
                                         MarkCase{"oneSecondIn", 350, false, 0, 2.2, 5.0},
                                         MarkCase{"duringADash", 0, true, 0, 1.2, 4.0},
                                         MarkCase{"pausedForTwoSeconds", 0, false, 2.0, 1.2, 4.0}),
                         [](const testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

TEST_F(MissilesTest, AMarkAt100FlightsAt130AndTheMissileHitsTheHeroThere) {
    GameLayer* layer = standingRun({.hero = 3});
    readMark(0, 100);
    ASSERT_NE(line(), nullptr);
    EXPECT_EQ(line()->getPositionY(), 130.0f);
    const int life = layer->_hero->_life;
    ASSERT_TRUE(stepUntil([&] { return !layer->_feiDans.empty(); }, 60 * 5));
    EXPECT_EQ(layer->_feiDans.front()->getPositionY(), 130.0f);
    // The list empties after a hit as well as after a full crossing. The lost life and the burst
    // tell the two apart.
    ASSERT_TRUE(stepUntil([&] { return layer->_feiDans.empty(); }, 60 * 2));
    EXPECT_EQ(layer->_hero->_life, life - 30) << "a missile at running height hits the running hero";
    EXPECT_FALSE(showingFrame("boom_1_1.png").empty()) << "and bursts";
}

TEST_F(MissilesTest, AMissileThatHitsNothingCrossesTheScreenAndIsGone) {
    GameLayer* layer = standingRun();
    readMark(0, 300);
    ASSERT_TRUE(stepUntil([&] { return !layer->_feiDans.empty(); }, 60 * 5));
    // Keeps the missile readable after the layer has dropped it, for the checks of its parent and
    // last position.
    const engine::RefPtr<engine::Node> missile = layer->_feiDans.front();
    const float w = missile->getContentSize().width;
    EXPECT_EQ(showingPicture(kMissile).size(), 1u);
    EXPECT_EQ(missile->getPositionX(), 800.0f + w / 2.0f) << "it starts just outside the right edge";
    const double fired = gameTime();
    stepFrames(6);
    // The tolerance is one and a half frames of flight: 700 / 60 * 1.5 = 17.5 units.
    EXPECT_NEAR(missile->getPositionX(), 800.0f + w / 2.0f - 700.0f * static_cast<float>(gameTime() - fired),
                700.0f * kFrame * 1.5f);
    ASSERT_TRUE(stepUntil([&] { return layer->_feiDans.empty(); }, 60 * 3));
    // From 800 + w / 2 to -w / 2 the missile covers w + 800 units. A width of 100 would take 900 /
    // 700, about 1.29 s.
    EXPECT_NEAR(gameTime() - fired, (w + 800.0f) / 700.0f, 1.5 * kFrame);
    EXPECT_EQ(missile->getParent(), nullptr);
    EXPECT_NEAR(missile->getPositionX(), -w / 2.0f, 0.01f) << "it leaves past the left edge";
}

TEST_F(MissilesTest, ARunLeftWithAWarningAndAMissileUnderWayGoesWithThem) {
    GameLayer* layer = standingRun();
    readMark(0, 300);
    ASSERT_TRUE(stepUntil([&] { return !layer->_feiDans.empty(); }, 60 * 5));
    // The second mark is read only once the first missile flies, so a warning and a missile are
    // both pending when the run is left.
    readMark(0, 300);
    report(0);
    // Longer than the 4.0 s the second mark needs to fire, so anything left behind by the run
    // would come due within this wait.
    stepSeconds(5.0);
    EXPECT_EQ(run(), nullptr);
}

} // namespace
} // namespace gametest
