// The boss of a boss level: its entry over the closing pieces, its attacks in pairs and its
// bullets, the damage it takes, its defeat and burst, and its rage when the fight lasts too long.

#include <string>

#include "engine/action/Animate.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/runtime/DesignSize.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/Hero.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/core/AppManager.h"
#include "game/run/Banner.h"
#include "game/run/BossKind.h"
#include "game/run/GameLayer.h"
#include "game/run/HitShapes.h"

namespace game {
namespace {

constexpr int kZBoss = 1;
constexpr float kStandX = 750.0f;

// The walk in: a pause, most of the way, a breath, the last steps, a pause before the first attack.
constexpr float kEntryWait = 0.8f;
// Left of kStandX, so the boss first comes in to 600 and its last steps take it back to the right,
// to 750.
constexpr float kEntryMidX = 600.0f;
constexpr float kEntryFirstWalk = 2.0f;
constexpr float kEntryBreath = 0.5f;
constexpr float kEntrySecondWalk = 1.3f;
constexpr float kEntryLastWait = 0.8f;

// Attacks come in pairs: a long wait after the first of a pair, a short one after the second.
constexpr float kFirstOfPairWait = 3.0f;
constexpr float kSecondOfPairWait = 1.2f;

constexpr float kBulletFrameSeconds = 0.06f;

// The crates come 3 s after the fight starts, then every 6 s.
constexpr float kCrateHalfPeriod = 3.0f;

// The boss's life bar drops in at the top right and bounces to rest.
constexpr float kLifeBarY = 404.0f;
// One leg of a bounce: wait, then move to x in the given seconds. A wait of 0 adds no delay
// action.
struct BarStep {
    float wait;
    float seconds;
    float x;
};
// The x values are those of the bar's right edge. It shoots past to 760, swings back to 790 and
// settles at 780, 1.22 s after the start with the waits included.
constexpr BarStep kLifeBarSteps[] = {{0.8f, 0.2f, 760.0f}, {0.05f, 0.07f, 790.0f}, {0.05f, 0.05f, 780.0f}};
constexpr float kFullBar = 99.99f;

// The rage bar takes the energy bar's place at the bottom and fills over the fight.
constexpr BarStep kRageBarSteps[] = {{0.0f, 0.3f, 380.0f}, {0.05f, 0.07f, 410.0f}, {0.05f, 0.05f, 400.0f}};
constexpr engine::Vec2 kRageBarAt{189.0f, 31.0f};
constexpr float kRageBarFull = 99.999f;

constexpr engine::Vec2 kBurstAt{700.0f, 185.0f};
constexpr float kBurstScale = 7.0f;
constexpr int kBurstFrames = 8;
constexpr float kBurstFrameSeconds = 0.09f;

// The final attack gives the hero 5 s to see it coming, then sweeps the screen in 0.5 s.
constexpr float kRageWindUp = 5.0f;
constexpr float kRageSweep = 0.5f;
constexpr engine::Vec2 kRageBallAt{650.0f, 200.0f};
constexpr float kRagePulseSeconds = 0.15f;
constexpr float kRagePulseBig = 1.2f;
constexpr float kRagePulseSmall = 0.8f;
constexpr float kRageBallSwell = 5.0f;
constexpr int kRageCoreFrames = 4;
constexpr float kRageCoreFrameSeconds = 0.06f;
constexpr engine::Vec2 kRageWaveAt{engine::kDesignWidth, 0.0f};

// Chains the steps into one sequence of absolute moves, so the x of the last step is where the
// node rests. The height is the same in every step; both callers place the node at that height
// beforehand, which keeps the motion horizontal.
engine::FiniteTimeAction* bounceIn(const BarStep (&steps)[3], float y) {
    std::vector<engine::FiniteTimeAction*> moves;
    for (const BarStep& step : steps) {
        if (step.wait > 0.0f) {
            moves.push_back(engine::DelayTime::create(step.wait));
        }
        moves.push_back(engine::MoveTo::create(step.seconds, engine::Vec2(step.x, y)));
    }
    return engine::Sequence::createWithList(moves);
}

// Makes a bar whose visible width follows its percentage. The midpoint at x 0 pins the left end,
// and the change rate of 1 by 0 lets only the width vary, never the height.
engine::ProgressTimer* leftFilledBar(const char* picture) {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(picture));
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint(engine::Vec2(0.0f, 0.0f));
    bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    return bar;
}

} // namespace

// Brings in the boss of the current level. A level without a BossKind returns before anything is
// changed, so _inBoss is not set there. The fight proper starts in showBossOver, which the entry
// sequence calls at its end.
void GameLayer::showBoss() {
    const BossKind* kind = bossKind(_levNum);
    if (kind == nullptr) {
        return;
    }
    AppManager& profile = *AppManager::sharedInstance();
    profile.playSound("sound/warning.mp3", false);
    profile.stopMusic(false);
    profile.playMusic("sound/boss.mp3", true);
    _hero->createLiaoji();
    // From here on hurtBoss and collBossBul no longer turn back on this flag, so the boss can lose
    // life while it is still walking in.
    _inBoss = true;

    _boss = engine::Armature::create(kind->armature);
    _boss->setPosition(kind->start);
    _boss->getAnimation()->play(kind->idle);
    addChild(_boss, kZBoss);
    const float y0 = kind->start.y;
    // The steps add up to 0.8 + 2.0 + 0.5 + 1.3 + 0.8 = 5.4 s before showBossOver. All moves keep
    // the starting height.
    _boss->runAction(engine::Sequence::create(
        engine::DelayTime::create(kEntryWait),
        engine::MoveTo::create(kEntryFirstWalk, engine::Vec2(kEntryMidX, y0)),
        engine::DelayTime::create(kEntryBreath),
        engine::MoveTo::create(kEntrySecondWalk, engine::Vec2(kStandX, y0)),
        engine::DelayTime::create(kEntryLastWait),
        engine::CallFuncN::create([this](engine::Node* node) { showBossOver(node); })));
    _boss->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movementID) {
            animationEvent_Boss(armature, type, movementID);
        });

    engine::Sprite* lifeBg = engine::Sprite::create("game/bossLifeBg.png");
    const engine::Size lifeSize = lifeBg->getContentSize();
    lifeBg->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // With the anchor on the right edge, this puts the left edge exactly at the right side of the
    // screen, so the bar starts out of sight.
    lifeBg->setPosition(lifeSize.width + engine::kDesignWidth, kLifeBarY);
    addChild(lifeBg);
    lifeBg->runAction(bounceIn(kLifeBarSteps, kLifeBarY));
    _bossLifeBar = leftFilledBar("game/bossLife.png");
    // The bar is a child of its frame, so this is the frame's centre in the frame's own
    // coordinates.
    _bossLifeBar->setPosition(lifeSize.width / 2.0f, lifeSize.height / 2.0f);
    _bossLifeBar->setPercentage(kFullBar);
    lifeBg->addChild(_bossLifeBar);
}

// Returns the boss to its idle animation after an attack. Events of other movements are dropped by
// the name test, so the idle animation does not restart itself. Both kinds of completion count, so
// an attack that loops is cut after its first round.
void GameLayer::animationEvent_Boss(engine::Armature*, engine::MovementEventType type,
                                    const std::string& movementID) {
    const BossKind* kind = bossKind(_levNum);
    if (kind == nullptr || _boss == nullptr || movementID != kind->attack) {
        return;
    }
    if (type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE) {
        _boss->getAnimation()->stop();
        _boss->getAnimation()->play(kind->idle);
    }
}

// Starts the fight once the boss stands: the first attack at once, the crates, and the rage bar,
// which is also the clock of the fight.
void GameLayer::showBossOver(engine::Node*) {
    bossFire(_boss);
    // With half a period on each side of the call, crates come at 3 s, 9 s, 15 s and so on. The
    // repeat runs on the layer, not on the boss.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kCrateHalfPeriod),
                                 engine::CallFuncN::create([this](engine::Node* node) { makeBulMake(node); }),
                                 engine::DelayTime::create(kCrateHalfPeriod))));
    // Hides the parent, so the bar's frame disappears together with the bar.
    if (_nengLiangBar != nullptr && _nengLiangBar->getParent() != nullptr) {
        _nengLiangBar->getParent()->setVisible(false);
    }

    engine::Sprite* rageBg = engine::Sprite::create("game/bossNuBg.png");
    const engine::Size rageSize = rageBg->getContentSize();
    rageBg->setPosition(rageSize.width / 2.0f + engine::kDesignWidth, rageSize.height / 2.0f);
    addChild(rageBg, kZHud);
    rageBg->runAction(bounceIn(kRageBarSteps, rageSize.height / 2.0f));
    _bossNuBar = leftFilledBar("game/nlPro.png");
    _bossNuBar->setPosition(kRageBarAt);
    _bossNuBar->setPercentage(0.0f);
    rageBg->addChild(_bossNuBar);
    // The bar's own sequence is the rage timer: it fills over kBossRageSeconds and then calls
    // BOSSFUCKYOU. Stopping the actions of this bar, or removing it with cleanup, would cancel the
    // rage.
    _bossNuBar->runAction(engine::Sequence::create(
        engine::ProgressFromTo::create(kBossRageSeconds, 0.0f, kRageBarFull),
        engine::CallFuncN::create([this](engine::Node* node) { BOSSFUCKYOU(node); })));
}

// Plays one attack and schedules two things on the boss: the next call of this method and the
// bullet of this attack. The chain feeds itself, so returning early, as happens once _bossKuangNu
// is set, ends it for good.
void GameLayer::bossFire(engine::Node*) {
    const BossKind* kind = bossKind(_levNum);
    if (_bossKuangNu || kind == nullptr || _boss == nullptr) {
        return;
    }
    _bossFireNum += 1;
    _boss->getAnimation()->play(kind->attack);

    // Drops a waiting next attack, so that two chains cannot run side by side.
    _boss->stopActionByTag(kBossFireAction);
    // The count was raised just above, so the first attack is number 1 and odd. Attacks therefore
    // start at 0 s, 3.0 s, 4.2 s, 7.2 s, 8.4 s and so on, a pair every 4.2 s.
    engine::Action* next = engine::Sequence::create(
        engine::DelayTime::create(_bossFireNum % 2 == 1 ? kFirstOfPairWait : kSecondOfPairWait),
        engine::CallFuncN::create([this](engine::Node* node) { bossFire(node); }));
    next->setTag(kBossFireAction);
    _boss->runAction(next);

    // A bullet still waiting from the previous attack is dropped here. Its bulletDelay must
    // therefore stay below the shorter wait of 1.2 s, or the second attack of each pair would lose
    // its bullet.
    _boss->stopActionByTag(kBossBulletAction);
    engine::Action* bullet = engine::Sequence::create(
        engine::DelayTime::create(kind->bulletDelay),
        engine::CallFuncN::create([this](engine::Node* node) { makeBossBul(node); }));
    bullet->setTag(kBossBulletAction);
    _boss->runAction(bullet);
}

// Launches one bullet as a child of the layer and also records it in _bossBuls, the list
// collBossBul tests. Both places must be kept in step, which is the work of removeBossBul.
void GameLayer::makeBossBul(engine::Node*) {
    const BossKind* kind = bossKind(_levNum);
    if (kind == nullptr) {
        return;
    }
    engine::Sprite* bullet = engine::Sprite::createWithSpriteFrameName(kind->bullet);
    bullet->setPosition(kind->bulletStart);
    if (kind->bulletFrames != nullptr) {
        // This animation has no end of its own; it stops when the bullet is removed with cleanup.
        bullet->runAction(createFrameAnimateForever(formatNames(kind->bulletFrames, kind->bulletFrameCount),
                                                    kBulletFrameSeconds));
    }
    addChild(bullet, kZEffect);
    _bossBuls.emplace_back(bullet);
    // The distance is the same for all bullets, so the random extra time makes some of them
    // slower. With a base of 2 s and a spread of 1 s, a random value of 0.5 gives 2.5 s.
    const float seconds = kBossBulletSeconds + kBossBulletSecondsSpread * engine::random01();
    // The flight ends in removeBossBul rather than RemoveSelf, because the entry in _bossBuls has
    // to go as well.
    bullet->runAction(engine::Sequence::create(
        engine::MoveBy::create(seconds, engine::Vec2(kBossBulletTravel, 0.0f)),
        engine::CallFuncN::create([this](engine::Node* node) { removeBossBul(node); })));
}

// Tests the bullets against the hero's fight box, which depends on whether he is ducking. The
// first hit costs him the damage of this boss kind and uses up the bullet. The method then
// returns, so one call deals damage at most once.
void GameLayer::collBossBul() {
    const BossKind* kind = bossKind(_levNum);
    if (!_inBoss || _runOver || kind == nullptr) {
        return;
    }
    const engine::Rect heroBox = toRect(bossFightBox(heroFeet(), heroDucking()));
    // Counts down from the newest bullet: with three held, i takes 2, 1 and 0. The test comes
    // before the decrement, so an empty list is skipped and the unsigned index is never used after
    // wrapping.
    for (std::size_t i = _bossBuls.size(); i-- > 0;) {
        // A counted copy, not a reference into the list: removeBossBul erases that element, and
        // the bullet has to stay alive until the call is done.
        const engine::RefPtr<engine::Node> bullet = _bossBuls[i];
        if (!heroBox.intersectsRect(bossBulletHitBox(*bullet))) {
            continue;
        }
        _hero->hurt(kind->damage);
        removeBossBul(bullet.get());
        return;
    }
}

// Shared end of a bullet, reached from a hit or from the end of its flight. The parent still holds
// the node after the list has let go of it, so the second statement can use the pointer. Cleanup
// also stops the flight, so a bullet that has hit does not come back here through its own
// sequence.
void GameLayer::removeBossBul(engine::Node* bullet) {
    std::erase_if(_bossBuls,
                  [bullet](const engine::RefPtr<engine::Node>& held) { return held.get() == bullet; });
    bullet->removeFromParentAndCleanup(true);
}

// Takes life from the boss and, at zero, wins the run. Hits are ignored outside a boss fight,
// after the run is over and once the rage has begun, so the boss can no longer be beaten after
// that moment.
void GameLayer::hurtBoss(int points) {
    if (!_inBoss || _bossKuangNu || _runOver) {
        return;
    }
    _bossLife -= points;
    if (_bossLife > 0) {
        // The casts keep the fraction: 30 of 120 gives 25 percent, where integer division would
        // give 0.
        _bossLifeBar->setPercentage(static_cast<float>(_bossLife) / static_cast<float>(_bossLifeMax) *
                                    100.0f);
        return;
    }
    // The last hit may overshoot, for example 5 life minus 8 points gives -3, so life is set back
    // to exactly 0.
    _bossLife = 0;
    _bossLifeBar->setPercentage(0.0f);
    // Blocks further hits here and in collBossBul, and makes BOSSFUCKYOU return when the rage bar,
    // which keeps filling, is full.
    _runOver = true;
    showWinTXT();
    showBossBoom();
    // Hidden, not removed: _boss stays a valid pointer for the actions and the animation callback
    // that may still be pending.
    _boss->setVisible(false);
}

// Shakes the world and plays the burst once, 8 frames of 0.09 s or 0.72 s in all, after which the
// sprite removes itself. It appears at a fixed place near the boss's stand, not at the boss's
// current position.
void GameLayer::showBossBoom() {
    shakeWorld();
    const std::vector<std::string> frames = formatNames("bossBoom_%d.png", kBurstFrames);
    engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName(frames.front());
    burst->setPosition(kBurstAt);
    burst->setScale(kBurstScale);
    addChild(burst, kZEffect);
    burst->runAction(engine::Sequence::create(createFrameAnimate(frames, kBurstFrameSeconds),
                                              engine::RemoveSelf::create()));
}

void GameLayer::showKuangNu() {
    Banner::show(this, kRageBanner);
}

// Called when the rage bar is full. Setting _bossKuangNu ends the attack chain in bossFire and
// shuts out hurtBoss. Then one of two final attacks is shown, chosen by the boss kind; each
// reaches BOSSFUCKYOUover after 5 s of warning and 0.5 s of sweep.
void GameLayer::BOSSFUCKYOU(engine::Node*) {
    const BossKind* kind = bossKind(_levNum);
    // A boss beaten in the last moments of the timer, or a run already lost, has no rage left.
    if (_runOver || kind == nullptr) {
        return;
    }
    showKuangNu();
    _bossKuangNu = true;
    const auto over = [this](engine::Node* node) { BOSSFUCKYOUover(node); };
    if (kind->rage == BossRage::Ball) {
        engine::Sprite* ball = engine::Sprite::createWithSpriteFrameName("boss1_zm_boll.png");
        ball->setPosition(kRageBallAt);
        addChild(ball, kZEffect);
        // Swings between 1.2 and 0.8 of the size, 0.3 s a round, for as long as the ball exists.
        ball->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kRagePulseSeconds, kRagePulseBig),
                                     engine::ScaleTo::create(kRagePulseSeconds, kRagePulseSmall))));
        engine::Sprite* core = engine::Sprite::createWithSpriteFrameName("boss1_zm_1.png");
        const engine::Size ballSize = ball->getContentSize();
        // Centred in the ball's own coordinates; as a child it follows the ball's pulse, sweep and
        // swell.
        core->setPosition(ballSize.width / 2.0f, ballSize.height / 2.0f);
        ball->addChild(core);
        core->runAction(createFrameAnimateForever(formatNames("boss1_zm_%d.png", kRageCoreFrames),
                                                  kRageCoreFrameSeconds));
        // Runs beside the pulse, since one changes the position and the other the scale.
        ball->runAction(engine::Sequence::create(
            engine::DelayTime::create(kRageWindUp),
            engine::MoveBy::create(kRageSweep, engine::Vec2(-engine::kDesignWidth, 0.0f)),
            engine::CallFuncN::create(over)));
        // Added after the pulse, so that once the swell starts it wins over the pulse.
        ball->runAction(engine::Sequence::create(engine::DelayTime::create(kRageWindUp),
                                                 engine::ScaleTo::create(kRageSweep, kRageBallSwell)));
        return;
    }
    engine::Sprite* wave = engine::Sprite::create("game/bossfuck.png");
    wave->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The anchor is the middle of the left edge, so the wave waits just outside the right side of
    // the screen with its lower half below the bottom.
    wave->setPosition(kRageWaveAt);
    addChild(wave, kZEffect);
    // The sweep brings the left edge to x 0 and lifts the wave by half its height. For a picture
    // 480 high the middle rises from 0 to 240, so its lower edge ends at the bottom of the screen.
    wave->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRageWindUp),
        engine::MoveBy::create(kRageSweep,
                               engine::Vec2(-engine::kDesignWidth, wave->getContentSize().height / 2.0f)),
        engine::CallFuncN::create(over)));
}

// Closes the fight by passing false to showJieSuan. No box of the hero is tested against the ball
// or the wave, so ducking or jumping does not change this call.
void GameLayer::BOSSFUCKYOUover(engine::Node*) {
    showJieSuan(false);
}

} // namespace game
