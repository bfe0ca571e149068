#include "game/run/autoplay/AutoPlayer.h"

#include <cmath>

#include "engine/host/Services.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

// A plan that holds is looked over again this often anyway, to see further ahead.
constexpr std::size_t kReplanEvery = 12;
// The run moves the hero in single precision; beyond this the run has gone otherwise.
constexpr double kPathTolerance = 0.5;
// Units beyond the hero that a plan can reach: its frames of road, and a little more.
constexpr double kReachBeyond = 80;

} // namespace

AutoPlayer* AutoPlayer::create(GameLayer* run) {
    AutoPlayer* player = engine::createAutoreleased<AutoPlayer>();
    if (player == nullptr) {
        return nullptr;
    }
    player->_run = run;
    player->scheduleUpdate();
    return player;
}

void AutoPlayer::update(float dt) {
    if (!engine::Services::autoplay()) {
        if (_playing) {
            _hand.letGo();
            forgetPlan();
            _playing = false;
        }
        return;
    }
    _playing = true;
    _hand.liftTaps();
    _missiles.watch(*_run);
    const Hero* hero = _run->hero();
    if (hero == nullptr || _run->_runOver || _run->_paused || hero->_inChongCi) {
        // A dash flies by itself; afterwards the hero comes down somewhere new.
        _hand.perform(TouchMove::DuckUp);
        forgetPlan();
        return;
    }
    if (needsNewPlan(dt)) {
        plan(dt);
    }
    useSpecials();
    for (int i = 0; i < _plan.count; ++i) {
        const PlanMove& move = _plan.moves[static_cast<std::size_t>(i)];
        if (move.frame == 0) {
            _hand.perform(move.move);
        }
    }
    _plan = _plan.advanced();
    ++_step;
}

bool AutoPlayer::needsNewPlan(float dt) const {
    if (!_planned || !_planIsClean || _step >= kReplanEvery || _step >= _path.size() || dt != _plannedDt ||
        _run->_pieceCount != _plannedPieces || _missiles.count() != _plannedMissiles ||
        _missiles.known() != _plannedSpeeds || RunSight::restingSeeds(*_run).size() != _plannedSeeds ||
        (RunSight::bulletComingIn(*_run) >= 0) != _plannedBullet) {
        return true;
    }
    // The path's frame for now is the one the plan expected after the frames followed so far.
    const PlannedFrame& expected = _path[_step - 1];
    const engine::Vec2 at = _run->hero()->getPosition();
    return std::abs(at.x - expected.feet.x) > kPathTolerance ||
           std::abs(at.y - expected.feet.y) > kPathTolerance ||
           static_cast<HeroState>(_run->hero()->_state) != expected.state;
}

void AutoPlayer::plan(float dt) {
    const double frames = PlayPlanner::kHorizon + PlayPlanner::kOvertime;
    const double reach = frames * kWorldScrollSpeed * dt + kReachBeyond;
    const RunSight sight = RunSight::look(*_run, dt, _missiles, reach);
    PlanChoice choice = _planner.choose(sight, _planned ? &_plan : nullptr);
    _plan = choice.plan;
    _path = std::move(choice.path);
    _planIsClean = !choice.outcome.lost() && choice.outcome.nearMisses == 0;
    _planLoses = choice.outcome.lost();
    _planned = true;
    _step = 0;
    _plannedDt = dt;
    _plannedPieces = _run->_pieceCount;
    _plannedMissiles = _missiles.count();
    _plannedSpeeds = _missiles.known();
    _plannedSeeds = RunSight::restingSeeds(*_run).size();
    _plannedBullet = RunSight::bulletComingIn(*_run) >= 0;
    ++_plansMade;
}

void AutoPlayer::useSpecials() {
    if (_run->_inJiangLi) {
        return; // the buttons do nothing in the bonus stage
    }
    // What the buttons' labels show.
    const AppManager& profile = *AppManager::sharedInstance();
    const bool fighting = _run->_inBoss && !_run->_bossKuangNu;
    if (profile._huoJiandanNum >= 1 && !_run->_inHuoJianDan &&
        (fighting || (_planLoses && !_run->rocks().empty()))) {
        _hand.perform(TouchMove::Rockets);
        forgetPlan(); // the obstacles are about to go
        return;
    }
    if (profile._chongciNum >= 1 && _planLoses) {
        _hand.perform(TouchMove::Dash);
        forgetPlan();
    }
}

void AutoPlayer::forgetPlan() {
    _planned = false;
    _plan = PlayPlan();
    _path.clear();
    _step = 0;
}

} // namespace game
