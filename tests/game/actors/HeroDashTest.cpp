// The hero's side of a dash and of the magnet, and the boss fight's wingman.
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/core/IEventListener.h"

namespace actortest {
namespace {

using game::Hero;

// Stands in for the run layer: records what the hero reports.
class DashListener : public game::IEventListener {
  public:
    // Appends to both lists at once, so equal indexes in `codes` and `senders` belong to the same
    // event.
    void onEvent_Hero(const Event& event, const EventResult*) {
        codes.push_back(event.code);
        senders.push_back(event.sender);
    }
    std::vector<int> codes;
    std::vector<engine::Node*> senders;
};

class HeroDashTest : public ActorTest {
  protected:
    // Registers the listener before any dash starts, so no report is missed. The listener is a
    // fixture member and therefore lasts through the whole test body.
    Hero* dashingHero(int heroId) {
        Hero* hero = addHero(heroId);
        hero->setEventListener(&listener, &DashListener::onEvent_Hero);
        return hero;
    }
    // Streaks of the dash wind: the hero's children drawn at z 10.
    static int windStreaks(const Hero* hero) {
        // Z order 10 sets the streaks apart from the hero's other effects: the glow is at 9, the
        // dash sparkles at -1 and the magnet's at 99.
        int streaks = 0;
        for (const engine::Node* child : hero->getChildren())
            streaks += child->getLocalZOrder() == 10 ? 1 : 0;
        return streaks;
    }
    DashListener listener;
};

TEST_F(HeroDashTest, ADashGlowsSparklesAndBlowsWindUntilItEnds) {
    Hero* hero = dashingHero(1);
    hero->showChongCi(2);
    EXPECT_TRUE(hero->_inChongCi);
    EXPECT_EQ(hero->_state, Hero::STATE_JUMP) << "a dash may be followed by a double jump";
    EXPECT_EQ(effectPlays("sound/chongci.mp3"), 1);
    EXPECT_TRUE(showsFrame(hero->getBody(), "hero1jump_1.png"));
    engine::Node* glow = hero->getChildByTag(Hero::TAG_DASH_GLOW);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getLocalZOrder(), 9);
    EXPECT_EQ(glow->getChildrenCount(), 4u) << "the flame and three streaks";
    engine::Node* sparkles = hero->getChildByTag(Hero::TAG_DASH_PARTICLES);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getLocalZOrder(), -1);
    EXPECT_NE(hero->getActionByTag(Hero::ACTION_DASH_WIND), nullptr);

    stepSeconds(0.45f);
    EXPECT_EQ(windStreaks(hero), 1) << "a streak every 0.4 s";
    // At 0.85 s streaks have started at about 0.4 and 0.8 s. The first may or may not have faded
    // yet, so the count is allowed to be 1 or 2.
    stepSeconds(0.4f);
    EXPECT_GE(windStreaks(hero), 1);
    EXPECT_LE(windStreaks(hero), 2) << "each is gone within half a second";
    EXPECT_TRUE(listener.codes.empty());

    // The total is now 2.05 s, just past the two seconds granted.
    stepSeconds(1.2f);
    EXPECT_FALSE(hero->_inChongCi);
    EXPECT_EQ(hero->getChildByTag(Hero::TAG_DASH_GLOW), nullptr);
    EXPECT_EQ(hero->getChildByTag(Hero::TAG_DASH_PARTICLES), nullptr);
    EXPECT_EQ(hero->getActionByTag(Hero::ACTION_DASH_WIND), nullptr);
    // The guard outlives the dash by a second, so it is still up here and down after the next
    // step, at 3.05 s.
    EXPECT_TRUE(hero->_hurtGuard);
    // Compares the whole list, so a second report would fail too; as an assertion it also makes
    // sure that front() below has an element.
    ASSERT_EQ(listener.codes, std::vector<int>{Hero::CODE_DASH_OVER});
    EXPECT_EQ(listener.senders.front(), hero);
    stepSeconds(1.0f);
    EXPECT_FALSE(hero->_hurtGuard);
    EXPECT_EQ(windStreaks(hero), 0);
}

TEST_F(HeroDashTest, ASecondDashGrantWhileDashingChangesNothing) {
    Hero* hero = dashingHero(2);
    hero->showChongCi(2);
    stepSeconds(1.0f);
    hero->showChongCi(5);
    EXPECT_EQ(effectPlays("sound/chongci.mp3"), 1);
    // At 2.1 s the first dash is over. Had the second grant taken effect, the dash would still be
    // running, until 6 s if restarted or 7 s if added on.
    stepSeconds(1.1f);
    EXPECT_FALSE(hero->_inChongCi) << "the first dash's time holds";
    EXPECT_EQ(listener.codes.size(), 1u);
    // Runs on to 7.1 s, beyond both of those ends, to show that no late second report follows.
    stepSeconds(5.0f);
    EXPECT_EQ(listener.codes.size(), 1u);
}

TEST_F(HeroDashTest, TheGlowIsHeldAtEachHerosAnchor) {
    // Horizontal anchor of the flame, indexed by hero id minus one. The flame is pinned to the
    // middle of the body's right edge, so an anchor below 1 lets its tip reach a little past that
    // edge.
    const float anchors[] = {0.95f, 0.9f, 0.9f};
    for (int heroId = 1; heroId <= 3; ++heroId) {
        SCOPED_TRACE("hero " + std::to_string(heroId));
        Hero* hero = dashingHero(heroId);
        hero->showChongCi(1);
        engine::Node* glow = hero->getChildByTag(Hero::TAG_DASH_GLOW);
        ASSERT_NE(glow, nullptr);
        auto* flame = dynamic_cast<engine::Sprite*>(glow->getChildren().front());
        ASSERT_NE(flame, nullptr);
        EXPECT_TRUE(showsFrame(flame, "ccGuang_2.png"));
        EXPECT_FLOAT_EQ(flame->getAnchorPoint().x, anchors[heroId - 1]);
        const engine::Size body = hero->getBody()->getContentSize();
        EXPECT_EQ(flame->getPosition(), engine::Vec2(body.width, body.height / 2));
        // ONE with ONE adds the flame's colours to what lies behind it, so it brightens the
        // picture instead of covering it.
        EXPECT_EQ(flame->getBlendFunc(), (engine::BlendFunc{engine::blend::ONE, engine::blend::ONE}));
        hero->removeFromParent();
    }
}

TEST_F(HeroDashTest, TheMagnetSparklesForItsTimeAndDoesNotStack) {
    Hero* hero = dashingHero(1);
    hero->showCishi(12);
    EXPECT_TRUE(hero->_inCishi);
    engine::Node* sparkles = hero->getChildByTag(Hero::TAG_MAGNET_PARTICLES);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getLocalZOrder(), 99);
    EXPECT_EQ(sparkles->getPosition(), engine::Vec2(0, hero->getBody()->getContentSize().height / 2));
    stepSeconds(6.0f);
    // Granted halfway through. The check at 12.1 s finds the magnet gone, whereas a restarted one
    // would last until 18 s and a stacked one until 24 s.
    hero->showCishi(12);
    stepSeconds(6.1f);
    EXPECT_FALSE(hero->_inCishi);
    EXPECT_EQ(hero->getChildByTag(Hero::TAG_MAGNET_PARTICLES), nullptr);
}

TEST_F(HeroDashTest, TheWingmanBobsOverTheHerosShoulder) {
    for (int heroId = 1; heroId <= 3; ++heroId) {
        SCOPED_TRACE("hero " + std::to_string(heroId));
        Hero* hero = addHero(heroId);
        hero->createLiaoji();
        ASSERT_NE(hero->_liaoji, nullptr);
        EXPECT_TRUE(showsFrame(hero->_liaoji, "liaoji_" + std::to_string(heroId) + ".png"));
        const engine::Size body = hero->getBody()->getContentSize();
        // Relative to the hero's feet: a body of 100 by 100 would put the wingman at (-70, 120),
        // behind and above it.
        const engine::Vec2 home(-0.7f * body.width, 1.2f * body.height);
        EXPECT_EQ(hero->_liaoji->getPosition(), home);
        // Half a bob: 10 units up in 0.7 s, then back down in the next 0.7 s, so a full cycle
        // takes 1.4 s.
        stepSeconds(0.7f);
        EXPECT_NEAR(hero->_liaoji->getPositionY(), home.y + 10, 0.01f);
        stepSeconds(0.7f);
        EXPECT_NEAR(hero->_liaoji->getPositionY(), home.y, 0.01f);
        hero->removeFromParent();
    }
}

} // namespace
} // namespace actortest
