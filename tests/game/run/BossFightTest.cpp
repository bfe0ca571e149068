// The boss fights of course levels 2, 5 and 9 as a player meets them: the boss walks in over the
// closing pieces, attacks in pairs, its bullets cost the level's damage unless the hero ducks,
// crates ride in and open into seeds, each seed the hero touches becomes a wingman shot of 7,
// rockets take 3 a burst, the boss falls at 0 with its burst and the win banner, and a fight that
// lasts 60 s ends in the boss's rage and a lost run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LJieSuan.h"

namespace gametest {
namespace {

using game::GameLayer;

// Plays the boss fights frame by frame on a live run layer and checks its fields, its pictures and
// its timing. bossEntering calls the boss in and bossFighting goes on to the first attack, so the
// tests built on it count their seconds from there. shoot wears the boss down, and the profile and
// the result screen show how the run ended. Where a moment matters, a test may step to 0.1 s
// before it, check that nothing has happened yet, then step 0.2 s across it. Tests that hold for
// all three bosses take a row of kBosses.
constexpr double kFrame = 1.0 / 60.0;
// Adds up to 5.4 s from showBoss to the first attack. The entry test allows only 0.1 s either way,
// so this sum has to follow any change to the length of the walk-in.
constexpr double kEntrySeconds = 0.8 + 2.0 + 0.5 + 1.3 + 0.8;

// What the parameterized tests expect of one boss. y is the height it has at both ends of its
// walk-in, bulletDelay the seconds from the start of an attack to its bullet, and damage the
// health one bullet takes from an unguarded hero.
struct BossRow {
    const char* name;
    int level;
    const char* armature;
    float y;
    const char* idle;
    const char* attack;
    double bulletDelay;
    int damage;
};

// The name becomes the end of the test name, so it must be unique and hold only letters, digits
// and underscores.
constexpr BossRow kBosses[] = {
    {"Level2Mech", 2, "jijia", -24.0f, "BOSS_1", "BOSS_2", 0.8, 5},
    {"Level5Octopus", 5, "z_boss", 0.0f, "z_boss1", "z_boss2", 0.4, 10},
    {"Level9Yeti", 9, "x_boss", 45.0f, "x_boss1", "x_boss2", 0.8, 5},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BossRow. Without it a failing case would print its row as raw bytes.
void PrintTo(const BossRow& row, std::ostream* os) {
    *os << row.name;
}

class BossFightTest : public SpecialsFixture {
  protected:
    /// A course level's run with the hero standing still on flat ground, its boss just called in.
    GameLayer* bossEntering(int level, int hero = 1) {
        GameLayer* layer = standingRun({2, level, hero, 0});
        // No frame is stepped after this call, so the caller still sees the boss at its starting
        // place.
        layer->showBoss();
        return layer;
    }

    /// The same once the boss has walked in and started its first attack. The hero cannot be
    /// hurt, so the boss's bullets never end the run.
    GameLayer* bossFighting(int level) {
        GameLayer* layer = bossEntering(level);
        layer->_hero->_hurtGuard = true;
        // The 7 s limit leaves 1.6 s over the 5.4 s entry. A fatal ASSERT can only stand in a
        // function returning void, so this is an EXPECT and the caller gets the layer even after a
        // timeout.
        EXPECT_TRUE(stepUntil([layer] { return layer->_bossFireNum >= 1; }, 60 * 7))
            << "the fight never started";
        return layer;
    }

    /// Fires n wingman shots and steps until they have all arrived.
    void shoot(int n) {
        // The shots all leave without a frame between them, so one wait covers the flight of any
        // number. Tests that watch the clock must count in these 0.6 s.
        for (int i = 0; i < n; ++i)
            run()->heroFire(nullptr);
        stepSeconds(0.6);
    }

    game::LJieSuan* results() const { return find<game::LJieSuan>(); }

    /// Whether a picture on the run layer shows one of the frames format gives for 1 to count.
    bool showingAnyFrame(const char* format, int count) const {
        // Frames are numbered from 1, and any one will do because the check may fall on any
        // picture of the animation. A name over 39 characters would be cut short and match
        // nothing.
        for (int i = 1; i <= count; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, format, i);
            if (!showingFrame(name).empty())
                return true;
        }
        return false;
    }
};

// Each of its tests runs once per boss, so three tests make nine cases.
class BossEntryTest : public BossFightTest, public ::testing::WithParamInterface<BossRow> {};

TEST_P(BossEntryTest, TheBossWalksInFromTheRightAndStartsTheFightAfterItsEntry) {
    const BossRow& row = GetParam();
    GameLayer* layer = bossEntering(row.level);
    EXPECT_EQ(played("sound/warning.mp3"), 1);
    ASSERT_NE(layer->_boss, nullptr);
    EXPECT_EQ(layer->_boss->getName(), row.armature);
    EXPECT_EQ(layer->_boss->getPosition(), engine::Vec2(1100.0f, row.y));
    EXPECT_EQ(layer->_boss->getAnimation()->getCurrentMovementID(), row.idle);
    EXPECT_NE(layer->_hero->_liaoji, nullptr) << "the wingman shows up behind the hero";
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(layer->stateReport()["boss"], (nlohmann::json{{"life", 100}, {"rage", false}}));

    // This stops at 5.3 s, with the entry still running; the next 0.2 s lead to 5.5 s, just past
    // the 5.4 s mark.
    stepSeconds(kEntrySeconds - 0.1);
    EXPECT_EQ(layer->_bossFireNum, 0);
    stepSeconds(0.2);
    EXPECT_EQ(layer->_bossFireNum, 1);
    EXPECT_EQ(layer->_boss->getPosition(), engine::Vec2(750.0f, row.y));
    EXPECT_EQ(layer->_boss->getAnimation()->getCurrentMovementID(), row.attack);
    EXPECT_FALSE(layer->_nengLiangBar->getParent()->isVisible())
        << "the rage bar takes the energy bar's place";
    ASSERT_NE(layer->_bossNuBar, nullptr);
    // The bound is above zero because about 0.1 s of the fight has already run.
    EXPECT_LT(layer->_bossNuBar->getPercentage(), 0.5f) << "the rage bar starts empty";
    // Full life reads 99.99 on the bar, not 100.
    EXPECT_NEAR(layer->_bossLifeBar->getPercentage(), 99.99f, 0.001f);
}

TEST_P(BossEntryTest, EachAttackLaunchesTheLevelsBulletAfterItsDelayAndGoesBackToIdle) {
    const BossRow& row = GetParam();
    GameLayer* layer = bossFighting(row.level);
    const double attacked = gameTime();
    ASSERT_TRUE(stepUntil([layer] { return !layer->_bossBuls.empty(); }, 60 * 2));
    // One and a half frames, 0.025 s, let the bullet appear a whole frame late with some room for
    // rounding.
    EXPECT_NEAR(gameTime() - attacked, row.bulletDelay, 1.5 * kFrame);
    engine::Node* bullet = layer->_bossBuls.back().get();
    EXPECT_NEAR(bullet->getPositionY(), 130.0f, 0.001f);

    ASSERT_TRUE(
        stepUntil([&] { return layer->_boss->getAnimation()->getCurrentMovementID() == row.idle; }, 60 * 3))
        << "the attack animation never handed back to the idle one";
    // The count still at 1 shows that the boss went idle after its first attack, before a second
    // one began.
    EXPECT_EQ(layer->_bossFireNum, 1);
}

TEST_P(BossEntryTest, ABulletCostsTheLevelsDamageAStandingHeroAndPassesOverADuckingOne) {
    const BossRow& row = GetParam();
    GameLayer* layer = bossEntering(row.level);
    // bossEntering leaves the hero open to hits, and 1000 health keeps a few bullets from ending
    // the run.
    layer->_hero->_life = 1000;
    const int before = layer->_hero->_life;
    ASSERT_TRUE(stepUntil([layer] { return layer->_hero->_life < 1000; }, 60 * 10)) << "no bullet hit";
    // stepUntil stops at the first loss of health, so the difference is the cost of a single hit.
    EXPECT_EQ(before - layer->_hero->_life, row.damage);

    const int standing = layer->_hero->_life;
    // The touch is never lifted, so the hero stays down for the whole 8 s that follow.
    touchDown(1, {60.0f, 60.0f});
    ASSERT_EQ(layer->_hero->_state, game::Hero::STATE_DUCK);
    stepSeconds(8.0);
    EXPECT_EQ(layer->_hero->_life, standing) << "the bullets fly over a ducking hero";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossEntryTest, ::testing::ValuesIn(kBosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightTest, AttacksComeInPairsThreeSecondsThenOnePointTwo) {
    GameLayer* layer = bossFighting(2);
    // bossFighting returns on the frame of the first attack, so this is its time. Six times give
    // the five gaps compared below.
    std::vector<double> attacks{gameTime()};
    int seen = layer->_bossFireNum;
    while (attacks.size() < 6) {
        stepFrames(1);
        if (layer->_bossFireNum != seen) {
            seen = layer->_bossFireNum;
            attacks.push_back(gameTime());
        }
    }
    const double gaps[] = {3.0, 1.2, 3.0, 1.2, 3.0};
    for (std::size_t i = 0; i + 1 < attacks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(attacks[i + 1] - attacks[i], gaps[i], 1.5 * kFrame);
    }
}

// Fourteen shots take 14 x 7 = 98 of the 100 points. The fifteenth would take 7 from the last 2,
// and the life has to stop at 0 instead of going to -5.
TEST_F(BossFightTest, FifteenShotsDefeatTheBossWhileFourteenLeaveItTwoPoints) {
    GameLayer* layer = bossFighting(2);
    shoot(14);
    EXPECT_EQ(layer->_bossLife, 2);
    EXPECT_FALSE(layer->_runOver);
    EXPECT_TRUE(layer->_boss->isVisible());
    EXPECT_NEAR(layer->_bossLifeBar->getPercentage(), 2.0f, 0.001f);

    shoot(1);
    EXPECT_EQ(layer->_bossLife, 0);
    EXPECT_TRUE(layer->_runOver);
    EXPECT_FALSE(layer->_boss->isVisible());
    EXPECT_EQ(layer->_bossLifeBar->getPercentage(), 0.0f);
}

TEST_F(BossFightTest, FourteenShotsAndOneRocketBurstDefeatTheBoss) {
    GameLayer* layer = bossFighting(5);
    shoot(14);
    ASSERT_EQ(layer->_bossLife, 2);
    // The burst costs 3 with only 2 points left, so this also checks that rockets stop the life at
    // 0 and end the run as shots do.
    layer->huojiandanBoom(500.0f, 100.0f);
    EXPECT_EQ(layer->_bossLife, 0);
    EXPECT_TRUE(layer->_runOver);
}

TEST_F(BossFightTest, AVolleyOfElevenRocketsTakesThirtyThree) {
    GameLayer* layer = bossFighting(9);
    profile()._huoJiandanNum = 1;
    pressRocket();
    // The volley is over when the flag drops. By then all 11 rockets must have counted, 11 x 3 =
    // 33.
    ASSERT_TRUE(stepUntil([layer] { return !layer->_inHuoJianDan; }, 60 * 12));
    EXPECT_EQ(layer->_bossLife, 100 - 33);
}

TEST_F(BossFightTest, TheDefeatBurstsTheBossAndTheWinBannerLeadsToTheResultsAsWon) {
    bossFighting(2);
    // Clearing the stars first proves that the 3 read at the end were stored by this win.
    profile().setLevStar(2, 0);
    shoot(15);
    EXPECT_TRUE(showingAnyFrame("bossBoom_%d.png", 8)) << "the boss's burst plays";
    EXPECT_FALSE(showingPicture("game/txtWin.png").empty()) << "the win banner slides in";
    EXPECT_EQ(results(), nullptr);

    ASSERT_TRUE(stepUntil([this] { return results() != nullptr; }, 60 * 3));
    EXPECT_TRUE(results()->isWin());
    EXPECT_EQ(results()->getStarNum(), 3);
    EXPECT_EQ(profile().getLevStar(2), 3);
}

TEST_F(BossFightTest, BulletsNoLongerHitOnceTheBossIsDefeated) {
    GameLayer* layer = bossFighting(2);
    // bossFighting had put the guard up. With it down, a bullet that still counted after the
    // defeat would show as lost health.
    layer->_hero->_hurtGuard = false;
    layer->_hero->_life = 100;
    shoot(15);
    stepSeconds(1.5);
    EXPECT_EQ(layer->_hero->_life, 100);
}

TEST_F(BossFightTest, ACrateTrainRidesInOpensAtFiveHundredAndItsSeedBecomesAWingmanShot) {
    GameLayer* layer = bossFighting(2);
    const double started = gameTime();
    ASSERT_TRUE(stepUntil([layer] { return !layer->_bulMakes.empty(); }, 60 * 4));
    EXPECT_NEAR(gameTime() - started, 3.0, 1.5 * kFrame);
    // The list is first seen non-empty above; one more frame is given before the size of the train
    // is taken.
    stepFrames(1);
    const std::size_t crates = layer->_bulMakes.size();
    EXPECT_GE(crates, 3u);
    EXPECT_LE(crates, 6u);
    engine::Node* first = layer->_bulMakes.front().get();
    EXPECT_EQ(first->getPositionY(), 100.0f);

    ASSERT_TRUE(stepUntil([first] { return first->getChildByTag(GameLayer::kSeedTag) != nullptr; }, 60 * 2));
    // A crate is seen open only at the end of a frame, so it may be one frame's travel away from
    // 500: 350 / 60, about 5.8 units.
    EXPECT_NEAR(first->getPositionX(), 500.0f, 350.0f * kFrame + 0.01f);
    EXPECT_EQ(first->getOpacity(), 0) << "the opened crate shows only its seed";

    // The hero waits at its home x, lifted to the seed's height, until the crate brings it there.
    engine::Node* seed = first->getChildByTag(GameLayer::kSeedTag);
    stepSeconds(0.2);
    const float seedY = first->convertToWorldSpace(seed->getPosition()).y;
    ASSERT_TRUE(stepUntil(
        [&] {
            // Height and speed are set anew at every check, or the hero would fall away from the
            // seed between frames.
            layer->_hero->setPositionY(seedY - 10.0f);
            layer->_velocity = engine::Vec2(0.0f, 0.0f);
            return !seed->isVisible();
        },
        60 * 2))
        << "the seed was never picked up";
    EXPECT_NEAR(first->convertToWorldSpace(seed->getPosition()).x, 250.0f, 45.0f);
    // The same 0.6 s that shoot allows for a shot to arrive. One seed then leaves 100 - 7 = 93.
    stepSeconds(0.6);
    EXPECT_EQ(layer->_bossLife, 93);
    EXPECT_TRUE(showingAnyFrame("heroBulDie_%d.png", 3)) << "the shot's hit shows at the right edge";

    ASSERT_TRUE(stepUntil([layer] { return layer->_bulMakes.empty(); }, 60 * 6))
        << "every crate of the train leaves the screen and the list";
}

// Builds by hand a frame in which the hero touches both, so that handling the seed cannot hide the
// bullet or the other way round.
TEST_F(BossFightTest, ASeedAndABulletTouchingTheHeroInOneFrameAreBothHandled) {
    GameLayer* layer = bossEntering(2, 3);
    layer->_hero->_life = 100;
    const engine::Vec2 hero = layer->_hero->getPosition();
    engine::Sprite* crate = engine::Sprite::createWithSpriteFrameName("bulMakeBg.png");
    layer->addChild(crate, GameLayer::kZEffect);
    layer->_bulMakes.emplace_back(crate);
    layer->makeHeroBul(crate);
    engine::Node* seed = crate->getChildByTag(GameLayer::kSeedTag);
    // A seed that kept moving would leave the spot worked out for it below.
    seed->stopAllActions();
    const engine::Vec2 seedInCrate = seed->getPosition();
    // The crate is placed by its centre and the seed counts from the crate's lower left corner.
    // Taking off the seed's offset and adding half the crate's size puts the seed at the hero's x
    // and 20 above its y.
    crate->setPosition(hero.x - seedInCrate.x + crate->getContentSize().width / 2.0f,
                       hero.y + 20.0f - seedInCrate.y + crate->getContentSize().height / 2.0f);
    engine::Sprite* bullet = engine::Sprite::createWithSpriteFrameName("boss_1_bul_1.png");
    bullet->setPosition(hero.x, hero.y + 25.0f);
    layer->addChild(bullet, GameLayer::kZEffect);
    layer->_bossBuls.emplace_back(bullet);

    stepFrames(1);
    EXPECT_FALSE(seed->isVisible());
    EXPECT_EQ(layer->_hero->_life, 95);
    EXPECT_TRUE(layer->_bossBuls.empty());
}

TEST_F(BossFightTest, TheHeroBoxIsFiftyHighStandingAndTwentyDucking) {
    GameLayer* layer = bossEntering(2, 3);
    layer->_hero->_life = 100;
    struct Case {
        const char* name;
        bool ducking;
        float bulletBottom;
        bool hit;
    };
    const Case cases[] = {
        {"StandingJustUnderTheTop", false, 49.0f, true},
        {"StandingJustOverTheTop", false, 51.0f, false},
        {"DuckingJustUnderTheTop", true, 19.0f, true},
        {"DuckingJustOverTheTop", true, 21.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hit in an earlier case can leave the guard up, which would turn the next expected hit
        // into a miss.
        layer->_hero->_hurtGuard = false;
        if (c.ducking)
            layer->_hero->playDun();
        else
            layer->_hero->playRun();
        const engine::Vec2 hero = layer->_hero->getPosition();
        engine::Sprite* bullet = engine::Sprite::createWithSpriteFrameName("boss_1_bul_1.png");
        // The bullet's box is 70% of its picture's height. Raising the centre by half of that puts
        // the bottom of the box exactly bulletBottom above the hero, so 49 overlaps a box 50 high
        // and 51 clears it.
        const float boxHalf = 0.35f * bullet->getContentSize().height;
        bullet->setPosition(hero.x, hero.y + c.bulletBottom + boxHalf);
        layer->addChild(bullet, GameLayer::kZEffect);
        layer->_bossBuls.emplace_back(bullet);
        const int before = layer->_hero->_life;
        // Called directly, without stepping a frame, so that neither hero nor bullet moves off the
        // measured distance.
        layer->collBossBul();
        EXPECT_EQ(layer->_hero->_life < before, c.hit);
        // A bullet that missed is still listed and would be tested again in the next case.
        layer->_bossBuls.clear();
        bullet->removeFromParent();
    }
}

class BossRageTest : public BossFightTest, public ::testing::WithParamInterface<BossRow> {};

TEST_P(BossRageTest, SixtySecondsOfFightEndInTheRageAndARunLost) {
    const BossRow& row = GetParam();
    GameLayer* layer = bossFighting(row.level);
    // The 60 s run from the first attack, not from the boss's entry. This stops at 59.9 s, and the
    // next step reaches 60.1 s.
    stepSeconds(60.0 - 0.1);
    EXPECT_FALSE(layer->_bossKuangNu);
    EXPECT_EQ(layer->stateReport()["boss"]["rage"], false);
    stepSeconds(0.2);
    EXPECT_TRUE(layer->_bossKuangNu);
    EXPECT_EQ(layer->stateReport()["boss"]["rage"], true);
    EXPECT_FALSE(showingPicture("game/kuangnu.png").empty()) << "the rage warning slides in";
    const bool ball = !showingFrame("boss1_zm_boll.png").empty();
    const bool wave = !showingPicture("game/bossfuck.png").empty();
    EXPECT_EQ(ball, row.level == 2);
    EXPECT_EQ(wave, row.level != 2);

    const int attacks = layer->_bossFireNum;
    // Without the rage, these three shots and the burst would take 3 x 7 + 3 = 24 points.
    shoot(3);
    layer->huojiandanBoom(500.0f, 100.0f);
    EXPECT_EQ(layer->_bossLife, 100) << "nothing hurts a raging boss";
    EXPECT_TRUE(showingAnyFrame("heroBulDie_%d.png", 3)) << "a shot still shows its hit";

    // The results are due 5.5 s after the rage. 0.1 s had passed at the check and shoot took 0.6
    // s, so 4.7 s more lead to 5.4 s, and the last 0.2 s cross the mark.
    stepSeconds(5.5 - 0.1 - 0.6 - 0.1);
    EXPECT_EQ(results(), nullptr);
    stepSeconds(0.2);
    ASSERT_NE(results(), nullptr);
    EXPECT_FALSE(results()->isWin());
    EXPECT_EQ(layer->_bossFireNum, attacks) << "a raging boss attacks no more";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRageTest, ::testing::ValuesIn(kBosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightTest, ABossBeatenJustBeforeItsRageNeverRages) {
    GameLayer* layer = bossFighting(2);
    // With the 0.6 s of shoot the boss falls at 59.9 s. The extra second then passes the 60 s
    // mark, where a rage timer left running would show.
    stepSeconds(59.3);
    shoot(15);
    ASSERT_TRUE(layer->_runOver);
    stepSeconds(1.0);
    EXPECT_FALSE(layer->_bossKuangNu);
    EXPECT_TRUE(showingPicture("game/kuangnu.png").empty());
}

TEST_F(BossFightTest, OnLevelTwoTheBossEntersOnceWhenPieceFourteenIsDue) {
    GameLayer* layer = startRun({2, 2, 1, 0});
    EXPECT_EQ(layer->stateReport()["boss"], nullptr);
    finishDashes();
    // A dash as long as the whole level carries the hero over every gap and obstacle.
    layer->startDash(600.0f);
    ASSERT_TRUE(stepUntil([layer] { return layer->_inBoss; }, 60 * 60)) << "the boss never came";
    EXPECT_EQ(layer->_pieceCount, 14);
    EXPECT_EQ(layer->_boss->getName(), "jijia");
    engine::Node* boss = layer->_boss;
    ASSERT_TRUE(stepUntil([layer] { return layer->_pieceCount == 17; }, 60 * 30));
    EXPECT_EQ(layer->_boss, boss) << "the closing pieces bring no second boss";
    int armatures = 0;
    // Counts the armatures directly on the layer, which would also reveal a second boss that _boss
    // does not point to.
    for (engine::Node* child : layer->getChildren())
        armatures += dynamic_cast<engine::Armature*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(armatures, 1);
}

} // namespace
} // namespace gametest
