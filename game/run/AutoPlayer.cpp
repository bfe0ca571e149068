/*
 * Plays a run by simulating candidate inputs and sending the best one as touches. On a planning
 * frame, think takes a snapshot of roads and obstacles, choosePlan compares plans by the frames
 * survivedFrames gives them, and press acts on what is due now. Plans are not kept: the next
 * planning frame starts again from the hero's actual state. The simulations read the snapshot, so
 * it must be refreshed before choosePlan.
 */
#include "game/run/AutoPlayer.h"

#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "game/actors/Hero.h"
#include "game/actors/Szhangai.h"
#include "game/actors/motion/HeroBoxes.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

// Where the player's fingers go: well inside the jump area and the duck keep square.
constexpr engine::Vec2 kJumpSpot{700.0f, 100.0f};
constexpr engine::Vec2 kDuckSpot{60.0f, 60.0f};
constexpr int kDuckFinger = 900;
constexpr int kFirstJumpFinger = 1000;
// Obstacle boxes are grown by this much, so that a plan does not need pixel-exact timing.
constexpr float kSafety = 4.0f;
// The hero is lost past these, as the run judges it.
constexpr double kLostLeftOf = -60.0;
constexpr double kLostBelow = -100.0;

// Frames from now at which a first jump is tried, latest first: a plan that still works when
// the press can wait lets the player wait.
constexpr int kJumpFrames[] = {40, 34, 28, 24, 20, 16, 13, 10, 8, 6, 4, 3, 2, 1, 0};
// Frames after the first jump at which the double jump is tried (0: none).
constexpr int kDoubleAfter[] = {0, 6, 10, 14, 18, 22, 26, 30};

} // namespace

void AutoPlayer::think() {
    Hero* hero = _run._hero;
    if (hero == nullptr || _run._runOver || _run._paused || !engine::Services::autoplay()) {
        letGo();
        return;
    }
    if (hero->_inChongCi) {
        press(Plan{});
        return;
    }
    // Doing nothing for a whole horizon is still safe one frame later, so every other frame of
    // calm running is skipped.
    if (_resting) {
        _resting = false;
        return;
    }
    _roads = _run.roadGroups();
    collectHazards();
    bool idle = false;
    press(choosePlan(idle));
    _resting = idle;
}

// Only the duck finger can stay down between calls, since press begins and ends each jump touch
// together.
void AutoPlayer::letGo() {
    if (_duckDown) {
        engine::Director::getInstance()->getEventDispatcher().touchesEnded({{kDuckFinger, kDuckSpot}});
        _duckDown = false;
    }
}

void AutoPlayer::collectHazards() {
    _hazards.clear();
    for (const engine::RefPtr<Szhangai>& rock : _run._rocks) {
        const GameLayer::RockShape shape = GameLayer::rockShape(rock.get());
        if (!shape.tested) {
            continue;
        }
        // The grown box serves plain obstacles; lightning is judged by its points, which stay
        // exact here because hits grows the hero's box instead. With kSafety 4, a box at x 100 and
        // 50 wide becomes x 96 and 58 wide.
        Hazard hazard{shape.lightning, shape.box, {shape.points[0], shape.points[1], shape.points[2]}};
        hazard.box.origin.x -= kSafety;
        hazard.box.origin.y -= kSafety;
        hazard.box.size.width += 2.0f * kSafety;
        hazard.box.size.height += 2.0f * kSafety;
        _hazards.push_back(hazard);
    }
    _missiles.clear();
    for (const engine::RefPtr<engine::Node>& missile : _run._feiDans) {
        const engine::Rect box = GameLayer::feiDanBox(missile.get());
        _missiles.emplace_back(box.origin.x - kSafety, box.origin.y - kSafety, box.size.width + 2 * kSafety,
                               box.size.height + 2 * kSafety);
    }
}

bool AutoPlayer::missileHits(const HeroMotion& hero, double seconds) const {
    const MotionRect box = missileBox(hero.position, hero.state == HeroState::Ducking);
    const engine::Rect heroBox(static_cast<float>(box.x), static_cast<float>(box.y),
                               static_cast<float>(box.w), static_cast<float>(box.h));
    // Missiles fly in screen space at their own speed, so the hero's box gets no world shift here,
    // unlike in hits.
    const float flown = static_cast<float>(GameLayer::kMissileSpeed * seconds);
    for (const engine::Rect& missile : _missiles) {
        engine::Rect ahead = missile;
        ahead.origin.x -= flown;
        if (heroBox.intersectsRect(ahead)) {
            return true;
        }
    }
    return false;
}

// Hazards stay where the snapshot found them, so the hero's box moves instead: after a shift of
// 50, a box at x 100 is tested at 150.
bool AutoPlayer::hits(const HeroMotion& hero, double shift) const {
    const MotionRect box =
        obstacleBox(hero.position, hero.state == HeroState::Ducking, _run._hero->isInCar());
    const engine::Rect heroBox(static_cast<float>(box.x + shift), static_cast<float>(box.y),
                               static_cast<float>(box.w), static_cast<float>(box.h));
    for (const Hazard& hazard : _hazards) {
        if (hazard.lightning) {
            for (const engine::Vec2& point : hazard.points) {
                const engine::Rect grown(heroBox.origin.x - kSafety, heroBox.origin.y - kSafety,
                                         heroBox.size.width + 2 * kSafety, heroBox.size.height + 2 * kSafety);
                if (grown.containsPoint(point)) {
                    return true;
                }
            }
        } else if (heroBox.intersectsRect(hazard.box)) {
            return true;
        }
    }
    return false;
}

// Returns the index of the frame in which the hero is lost, or kHorizon when the plan outlasts the
// simulation. It dereferences _hero, which think has checked beforehand.
int AutoPlayer::survivedFrames(const Plan& plan) const {
    const Hero& hero = *_run._hero;
    const engine::Vec2 at = hero.getPosition();
    HeroMotion motion{
        {at.x, at.y}, {_run._velocity.x, _run._velocity.y}, static_cast<HeroState>(hero._state)};
    const double dt = engine::kFixedStep * engine::Director::getInstance()->getTimeScale();
    const double scrollPerFrame = kWorldScrollSpeed * dt;
    std::vector<RoadGroup> roads = _roads;
    // The world moves under the hero; the sim keeps the world still and moves the hero and its
    // boxes ahead by `shift` instead.
    double shift = 0.0;
    // The argument is the total shift so far, so offsets are recomputed from _roads; subtracting
    // it from the working copy would count earlier frames again.
    const auto moved = [&](double by) {
        for (std::size_t i = 0; i < roads.size(); ++i) {
            roads[i].offsetX = _roads[i].offsetX - by;
        }
    };
    for (int frame = 0; frame < kHorizon; ++frame) {
        // An accepted jump gets an extra kJumpStepTime step ahead of the frame's normal one, and
        // shift does not advance for it. An index of -1 matches no frame.
        if ((frame == plan.jumpAt || frame == plan.doubleJumpAt) && pressJump(motion) != JumpKind::None) {
            motion = stepHeroMotion(motion, kJumpStepTime, roads, plan.duck, _run._heroX).hero;
        }
        shift += scrollPerFrame;
        moved(shift);
        motion = stepHeroMotion(motion, dt, roads, plan.duck, _run._heroX).hero;
        if (motion.position.y < kLostBelow || motion.position.x < kLostLeftOf || hits(motion, shift) ||
            missileHits(motion, dt * (frame + 1))) {
            return frame;
        }
    }
    return kHorizon;
}

AutoPlayer::Plan AutoPlayer::choosePlan(bool& idle) const {
    const auto state = static_cast<HeroState>(_run._hero->_state);
    Plan best;
    int bestFrames = survivedFrames(best);
    idle = bestFrames == kHorizon;
    if (idle) {
        return best;
    }
    // A tie keeps the earlier candidate, so the order of tries matters. True means the plan lasts
    // the full horizon and the search can stop; if none does, the longest-lived plan is returned.
    const auto consider = [&](const Plan& plan) {
        const int frames = survivedFrames(plan);
        if (frames > bestFrames) {
            best = plan;
            bestFrames = frames;
        }
        return frames == kHorizon;
    };
    if (state == HeroState::DoubleJumping) {
        return best;
    }
    // In this state only one further press is tried, and it is carried in jumpAt.
    if (state == HeroState::Jumping) {
        for (int at : kJumpFrames) {
            if (consider(Plan{at, -1, false})) {
                return best;
            }
        }
        return best;
    }
    if (consider(Plan{-1, -1, true})) {
        return best;
    }
    // Up to 15 times 8, or 120, plans are simulated. A first jump at 10 with 6 after it puts the
    // second press on frame 16; 0 after gives -1, no second press.
    for (int at : kJumpFrames) {
        for (int after : kDoubleAfter) {
            if (consider(Plan{at, after == 0 ? -1 : at + after, false})) {
                return best;
            }
        }
    }
    return best;
}

void AutoPlayer::press(const Plan& plan) {
    engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
    if (plan.duck != _duckDown) {
        if (plan.duck) {
            input.touchesBegan({{kDuckFinger, kDuckSpot}});
        } else {
            input.touchesEnded({{kDuckFinger, kDuckSpot}});
        }
        _duckDown = plan.duck;
    }
    // A plan with jumpAt 6 presses nothing yet; later calls plan afresh until one yields 0.
    const bool jumpNow = plan.jumpAt == 0 || (plan.jumpAt < 0 && plan.doubleJumpAt == 0);
    if (jumpNow) {
        // Ids repeat after a hundred jumps: counter 105 gives finger 1005, apart from the duck
        // finger's 900.
        const int finger = kFirstJumpFinger + (_nextTouchId++ % 100);
        input.touchesBegan({{finger, kJumpSpot}});
        input.touchesEnded({{finger, kJumpSpot}});
    }
}

} // namespace game
