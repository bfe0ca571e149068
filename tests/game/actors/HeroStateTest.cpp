// The hero's animation states: running, jumping, the double jump's spin, ducking, and how a
// car hides the hero's own pictures behind its rider.
#include <string>

#include "ActorFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"

namespace actortest {
namespace {

using game::Hero;
using HeroStartTest = ActorTest;

struct HeroLook {
    int heroId;
    const char* prefix; // start of its frame names
    const char* jumpSound;
    const char* doubleJumpSound;
};

// Heroes 1 and 3 share the same two jump sounds, so a sound check cannot tell them apart; only the
// frame prefix does.
const HeroLook kLooks[] = {
    {1, "hero1", "sound/jumpBoy1.mp3", "sound/jumpBoy2.mp3"},
    {2, "hero2", "sound/jumpGirl1.mp3", "sound/jumpGirl2.mp3"},
    {3, "hero3", "sound/jumpBoy1.mp3", "sound/jumpBoy2.mp3"},
};

class HeroStateTest : public ActorTest, public ::testing::WithParamInterface<HeroLook> {
  protected:
    // The prefix and suffix are joined with nothing between them, so hero 1 with "run_1.png" gives
    // "hero1run_1.png".
    std::string frame(const char* suffix) const { return std::string(GetParam().prefix) + suffix; }
    std::string jumpFrame(int n) const {
        return std::string(GetParam().prefix) + "jump_" + std::to_string(n) + ".png";
    }
};

TEST_P(HeroStateTest, StartsRunningThroughItsThreeRunFrames) {
    Hero* hero = addHero(GetParam().heroId);
    EXPECT_EQ(hero->_heroId, GetParam().heroId);
    EXPECT_EQ(hero->_state, Hero::STATE_RUN);
    EXPECT_TRUE(hero->getBody()->isVisible());
    EXPECT_FALSE(hero->getGun()->isVisible());
    EXPECT_EQ(hero->getBody()->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(hero->getGun()->getPosition(), engine::Vec2(0, hero->getBody()->getContentSize().height / 2));
    EXPECT_NE(hero->getBody()->getActionByTag(Hero::ACTION_BODY), nullptr);

    // The checks fall at 0, 0.08, 0.15 and 0.22 seconds, one inside each frame and the last just
    // after the wrap, which fits a frame time of about 0.07 seconds. A change to the run's pace
    // moves these samples into other frames.
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("run_1.png")));
    stepSeconds(0.08f);
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("run_2.png")));
    stepSeconds(0.07f);
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("run_3.png")));
    stepSeconds(0.07f);
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("run_1.png"))) << "the run loops";
}

// The samples are taken at 0.2, 0.28, 0.36 and 0.46 seconds after the jump and see frames 1, 2, 3
// and 1 again. By 0.56 seconds the tagged body action has ended and removed itself. The state must
// stay STATE_JUMP after that, because the end of the animation is not a landing.
TEST_P(HeroStateTest, FirstJumpPlaysItsSoundAndJumpFramesThenHolds) {
    Hero* hero = addHero(GetParam().heroId);
    hero->playJump(1);
    EXPECT_EQ(hero->_state, Hero::STATE_JUMP);
    EXPECT_EQ(effectPlays(GetParam().jumpSound), 1);
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(1)));
    stepSeconds(0.2f);
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(1))) << "frame 1 holds for three steps";
    stepSeconds(0.08f);
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(2)));
    stepSeconds(0.08f);
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(3)));
    stepSeconds(0.1f);
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(1))) << "back to the first frame";
    stepSeconds(0.1f);
    EXPECT_EQ(hero->getBody()->getActionByTag(Hero::ACTION_BODY), nullptr) << "one pass and a pause";
    EXPECT_EQ(hero->_state, Hero::STATE_JUMP) << "only the run layer lands the hero";
}

// The second jump comes 0.2 seconds into the first, while the body's jump animation is still
// running. From then on the gun sprite does the spinning and the body is hidden, until the end of
// the spin swaps them back.
TEST_P(HeroStateTest, DoubleJumpSpinsTheCurledPictureTwiceThenShowsTheBody) {
    Hero* hero = addHero(GetParam().heroId);
    hero->playJump(1);
    stepSeconds(0.2f);
    hero->playJump(2);
    EXPECT_EQ(hero->_state, Hero::STATE_JUMP2);
    EXPECT_EQ(effectPlays(GetParam().doubleJumpSound), 1);
    EXPECT_FALSE(hero->getBody()->isVisible());
    EXPECT_TRUE(hero->getGun()->isVisible());
    EXPECT_TRUE(showsFrame(hero->getGun(), frame("gun.png")));
    // The hidden body is given the curled picture too, although only the gun sprite is seen.
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("gun.png")));
    stepSeconds(0.3f);
    EXPECT_GT(hero->getGun()->getRotation(), 600.0f);
    stepSeconds(0.05f);
    // Two full turns are 720 degrees and the spin ends 2 degrees past them. At 0.3 seconds it has
    // passed 600, and by 0.35 it has finished, hidden the gun sprite and put the body on jump
    // frame 3.
    EXPECT_FLOAT_EQ(hero->getGun()->getRotation(), 722.0f);
    EXPECT_TRUE(hero->getBody()->isVisible());
    EXPECT_FALSE(hero->getGun()->isVisible());
    EXPECT_TRUE(showsFrame(hero->getBody(), jumpFrame(3)));
}

TEST_P(HeroStateTest, LandingDuringTheDoubleJumpStopsTheSpinAndRuns) {
    Hero* hero = addHero(GetParam().heroId);
    hero->playJump(1);
    hero->playJump(2);
    // A spin takes about 0.35 seconds, so at 0.1 it is still under way when the hero lands.
    // playRun has to remove the spin by its tag and restore both sprites' visibility itself, since
    // the spin's own ending will not come.
    stepSeconds(0.1f);
    hero->playRun();
    EXPECT_EQ(hero->_state, Hero::STATE_RUN);
    EXPECT_EQ(hero->getGun()->getActionByTag(Hero::ACTION_GUN_SPIN), nullptr);
    EXPECT_TRUE(hero->getBody()->isVisible());
    EXPECT_FALSE(hero->getGun()->isVisible());
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("run_1.png")));
    // Half a second is longer than the rest of the spin, so an ending that was still queued would
    // have run by now.
    stepSeconds(0.5f);
    EXPECT_TRUE(hero->getBody()->isVisible()) << "the stopped spin never shows the body late";
    EXPECT_FALSE(hero->getGun()->isVisible());
}

TEST_P(HeroStateTest, DuckingShowsTheDuckPictureWithoutAnimation) {
    Hero* hero = addHero(GetParam().heroId);
    hero->playDun();
    EXPECT_EQ(hero->_state, Hero::STATE_DUCK);
    EXPECT_EQ(hero->getBody()->getActionByTag(Hero::ACTION_BODY), nullptr);
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("down.png")));
    // This wait spans more than two rounds of the run animation, so a run left going would have
    // replaced the duck picture.
    stepSeconds(0.5f);
    EXPECT_TRUE(showsFrame(hero->getBody(), frame("down.png")));
    hero->playRun();
    EXPECT_EQ(hero->_state, Hero::STATE_RUN);
}

// The second argument of addHero puts the hero in a car. From then on each state change acts on
// the car's rider: ducking tilts it to 30 degrees, and running or jumping sets it upright.
TEST_P(HeroStateTest, InACarOnlyTheRiderShowsAndTiltsWhenDucking) {
    Hero* hero = addHero(GetParam().heroId, 1);
    engine::Sprite* rider = hero->_car->getRider();
    EXPECT_FALSE(hero->getBody()->isVisible());
    EXPECT_FALSE(hero->getGun()->isVisible());
    EXPECT_EQ(hero->_car->getRiderHeroId(), GetParam().heroId);

    hero->playDun();
    EXPECT_FLOAT_EQ(rider->getRotation(), 30.0f);
    EXPECT_FALSE(hero->getBody()->isVisible());
    hero->playRun();
    EXPECT_FLOAT_EQ(rider->getRotation(), 0.0f);
    // Ducking again brings the tilt back to 30, so the zero after the jump comes from playJump and
    // not from the playRun before it.
    hero->playDun();
    hero->playJump(1);
    EXPECT_FLOAT_EQ(rider->getRotation(), 0.0f);
    hero->playJump(2);
    EXPECT_FALSE(hero->getGun()->isVisible());
    // On foot the spin ends after about 0.35 seconds by showing the body. Waiting 0.4 proves that
    // this ending does not uncover the body in a car.
    stepSeconds(0.4f);
    EXPECT_FALSE(hero->getBody()->isVisible());
    EXPECT_FALSE(hero->getGun()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachHero, HeroStateTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<HeroLook>& info) {
                             // GoogleTest needs a unique name for each parameter, so hero ids must
                             // not repeat in kLooks.
                             return "Hero" + std::to_string(info.param.heroId);
                         });

TEST_F(HeroStartTest, AnUnknownHeroJumpsWithHero3sFrames) {
    profile()._nowHeroID = 4;
    Hero* hero = Hero::createTun();
    scene->addChild(hero);
    hero->playJump(1);
    EXPECT_TRUE(showsFrame(hero->getBody(), "hero3jump_1.png"));
}

// Hero::create alone gives a hero without a body sprite. The play calls must return before
// touching the body or the audio, which is why no sound call is recorded even for the jump.
TEST_F(HeroStartTest, AnimationCallsBeforeTheBodyExistDoNothing) {
    Hero* hero = Hero::create();
    scene->addChild(hero);
    hero->playJump(1);
    hero->playDun();
    hero->playRun();
    EXPECT_EQ(hero->_state, Hero::STATE_RUN);
    EXPECT_EQ(hero->getBody(), nullptr);
    EXPECT_EQ(audio.calls().size(), 0u);
}

} // namespace
} // namespace actortest
