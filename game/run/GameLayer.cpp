// The run layer's set-up, its per-frame update, pausing, the dash hand-over and the teardown.

#include "game/run/GameLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/actors/motion/HeroMotion.h"
#include "game/app/CallJava.h"
#include "game/core/AppManager.h"
#include "game/run/Pause.h"
#include "game/run/ScrollingPair.h"
#include "game/run/autoplay/AutoPlayer.h"

namespace game {
namespace {

constexpr float kLoadingDelay = 0.05f; // lets the loading picture show before the set-up
constexpr float kStartDelay = 0.15f;
constexpr float kSpeedModeTimeScale = 1.4f;
constexpr float kDashTimeScale = 2.0f;
constexpr float kDashHeight = 300.0f;
constexpr float kDashLiftSeconds = 0.2f;
constexpr float kRescueDashSeconds = 2.0f;
// The hero is lost once it is pushed this far off the left edge or falls this far below the screen.
constexpr float kLostLeftOf = -60.0f;
constexpr float kLostBelow = -100.0f;
// The dash-end ground probe looks for a road just ahead of the hero's home, near the bottom.
constexpr float kProbeAheadOfHome = 30.0f;
constexpr float kProbeHeight = 10.0f;
constexpr int kFrameCountWrap = 9999;
constexpr int kMetreEveryFrames = 5;
constexpr int kCarPuffEveryFrames = 40;
constexpr float kShakeStep = 0.02f;
// These random moves and the one back to the origin make 41 steps of 0.02 s, 0.82 s in all.
constexpr int kShakeMoves = 40;
constexpr float kShakeReach = 8.0f;

// Background layers by theme, back to front: layer number and scroll speed in units per second.
struct BackgroundLayer {
    int layer;
    int speed;
};
constexpr BackgroundLayer kCitySnowLayers[] = {{1, 40}, {2, 65}, {3, 95}, {4, 120}};
constexpr BackgroundLayer kBeachLayers[] = {{1, 40}, {2, 80}};

// Course levels 1 to 9: theme, maps in the level, and the maps laid in order.
struct CourseLevel {
    // mapCount must match the entries given in maps and stay within 10, since initData copies that
    // many into _levMaps, which has room for 10.
    int theme;
    int mapCount;
    int maps[10];
};
constexpr CourseLevel kCourseLevels[] = {
    {1, 4, {1, 3, 4, 6}},       {1, 3, {1, 9, 5}},
    {2, 5, {1, 2, 4, 6, 10}},   {2, 7, {1, 5, 7, 1, 8, 4, 5}},
    {2, 5, {1, 2, 4, 5, 7}},    {3, 8, {1, 4, 3, 5, 7, 9, 2, 3}},
    {3, 6, {1, 4, 7, 2, 1, 6}}, {3, 10, {1, 6, 2, 1, 5, 7, 1, 9, 10, 2}},
    {3, 6, {1, 4, 5, 3, 2, 7}},
};

// Classic and speed runs open with the "E" maps 4 and 3, then these regular maps.
constexpr int kStartMaps[6] = {104, 103, 10, 6, 5, 3};

constexpr const char* kRunMusic[2] = {"sound/game1.mp3", "sound/game2.mp3"};
constexpr const char* kMenuMusic = "sound/bg.mp3";

// The motion rules' points are narrowed to the scene's float vectors here.
engine::Vec2 toVec2(const MotionPoint& point) {
    return engine::Vec2(static_cast<float>(point.x), static_cast<float>(point.y));
}

} // namespace

GameLayer* GameLayer::create() {
    return engine::createAutoreleased<GameLayer>();
}

bool GameLayer::init() {
    return engine::Layer::init();
}

GameLayer* GameLayer::createTun() {
    GameLayer* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Sprite* picture = engine::Sprite::create("game/loading.png");
    picture->setPosition(400.0f, 240.0f);
    layer->addChild(picture, kZLoading);
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLoadingDelay),
        engine::CallFuncN::create([layer](engine::Node* node) { layer->loading(node); })));
    AppManager::sharedInstance()->stopMusic(false);
    AppManager::sharedInstance()->addIntoGameIndex();
    return layer;
}

// The order matters: the world node must exist before the pieces are built, and initData must set
// the theme before createBg picks its layers by it. Both map slots are filled here because
// loadingOver measures the piece in slot 1.
void GameLayer::loading(engine::Node*) {
    _rocks.reserve(50);
    _eaters.reserve(50);
    _bossBuls.reserve(10);
    _feiDans.reserve(5);
    _bulMakes.reserve(15);
    _loaded = true;
    _world = engine::Node::create();
    addChild(_world, kZWorld);
    initData();
    createBg();
    createItem();
    createLevRWitem();
    createNewMap(1);
    createNewMap(2);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kStartDelay),
        engine::CallFuncN::create([this](engine::Node* node) { loadingOver(node); })));
}

void GameLayer::initData() {
    const AppManager& profile = *AppManager::sharedInstance();
    _heroX = static_cast<int>(kHeroHomeX);
    _gravity = engine::Vec2(0.0f, -static_cast<float>(kGravity));
    _velocity = engine::Vec2(0.0f, 0.0f);
    _moshi = profile._nowMoshi;
    _levNum = profile._nowLevNum;
    if (_moshi == kCourse) {
        // A level number outside the table keeps the member defaults: theme 1 and a single map.
        if (_levNum >= 1 && _levNum <= 9) {
            const CourseLevel& level = kCourseLevels[_levNum - 1];
            _theme = level.theme;
            _levMapNum = level.mapCount;
            std::copy(std::begin(level.maps), std::begin(level.maps) + level.mapCount, _levMaps);
        }
        // The count runs down from the whole level, so the metres run start at 0.
        _runMi = _levMapNum * kMetresPerMap;
        return;
    }
    // The cast drops the fraction, so a draw of 0 gives theme 1, 0.5 gives 2.4995 and so theme 2,
    // and even a draw of 1 gives 3.999 and stays at theme 3.
    _theme = static_cast<int>(engine::random01() * 2.999f + 1.0f);
    std::copy(std::begin(kStartMaps), std::end(kStartMaps), _startMaps);
    _mapNo = kStartMaps[0];
}

void GameLayer::createBg() {
    if (_theme == 2) {
        for (const BackgroundLayer& layer : kBeachLayers) {
            createPerBg(layer.layer, layer.speed);
        }
        return;
    }
    for (const BackgroundLayer& layer : kCitySnowLayers) {
        createPerBg(layer.layer, layer.speed);
    }
}

void GameLayer::createPerBg(int layer, int speed) {
    char name[32];
    // The rearmost layer is a jpg and the nearer ones are png: theme 3 gives bg/bg_3_1.jpg, then
    // bg/bg_3_2.png.
    std::snprintf(name, sizeof name, layer == 1 ? "bg/bg_%d_%d.jpg" : "bg/bg_%d_%d.png", _theme, layer);
    addScrollingPair(this, name, kZBackground, engine::Vec2(0.0f, 0.0f), 0.0f, static_cast<float>(speed));
}

// Starts the run proper once the set-up is done: scrolling, touch, the per-frame update, the
// opening dash and the music.
void GameLayer::loadingOver(engine::Node*) {
    const float w = _map1->getContentSize().width;
    const float d = w / static_cast<float>(kWorldScrollSpeed);
    // The world slides left by one piece width, then slot 1 gets its turn, then after another
    // width slot 2, for ever. Both moves use the width of the piece in slot 1, so the pieces must
    // be equally wide. The world's x is not reset here and keeps falling.
    _world->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(d, engine::Vec2(-w, 0.0f)),
        engine::CallFuncN::create([this](engine::Node* node) { createNewMap_1(node); }),
        engine::MoveBy::create(d, engine::Vec2(-w, 0.0f)),
        engine::CallFuncN::create([this](engine::Node* node) { createNewMap_2(node); }))));
    setAliksTouchEnabled(true);
    scheduleUpdate();
    // The built-in player looks at each frame once the run's own update has made it.
    addChild(AutoPlayer::create(this));
    // This has to come before startDash, which sets the faster dash scale; the other way round the
    // opening dash would run at the mode's own pace.
    engine::Director::getInstance()->setTimeScale(modeTimeScale());
    if (!_hero->_inChongCi) {
        startDash(_hero->openingDashSeconds());
    }
    if (_hero->isInCar() && _hero->_life <= 0) {
        showLShop(10);
    }
    AppManager& profile = *AppManager::sharedInstance();
    // The count's parity picks the tune: an even count plays game1.mp3, an odd one game2.mp3.
    // Raising the count afterwards makes the next run play the other.
    profile.playMusic(kRunMusic[profile.runCount % 2], true);
    profile.runCount += 1;
}

float GameLayer::modeTimeScale() const {
    return _moshi == kSpeed ? kSpeedModeTimeScale : 1.0f;
}

// Used for the opening dash, for the rescue dash over a gap and by whatever else launches one. It
// ends through onEvent_Hero, which puts the time scale back.
void GameLayer::startDash(float seconds) {
    _hero->showChongCi(seconds);
    // moveHero is skipped during a dash, so a speed left over from before would otherwise still be
    // there when the hero drops out of it.
    _velocity = engine::Vec2(0.0f, 0.0f);
    _hero->runAction(engine::Sequence::create(
        engine::MoveTo::create(kDashLiftSeconds, engine::Vec2(static_cast<float>(_heroX), kDashHeight)),
        engine::CallFuncN::create([this](engine::Node* node) { chongciFuDong(node); })));
    // The dash scale replaces the mode's scale and is not multiplied by it: speed mode dashes at
    // 2.0 too, not at 2.8.
    engine::Director::getInstance()->setTimeScale(kDashTimeScale);
}

void GameLayer::update(float dt) {
    if (_hero == nullptr) {
        return;
    }
    // After a stall the hero moves by one capped step, so that a single long frame can't carry it
    // an arbitrary distance past a road.
    dt = std::min(dt, static_cast<float>(kLongestFrame));
    _frameCount = _frameCount > kFrameCountWrap ? 0 : _frameCount + 1;
    // Metres are counted by frames and not by dt, so the distance shown depends on how many
    // updates have run.
    if (_frameCount % kMetreEveryFrames == 0) {
        updateMi();
    }
    if (_frameCount % kCarPuffEveryFrames == 0) {
        showCarQi();
    }
    if (!_hero->_inChongCi) {
        moveHero(dt);
    }
    // In the bonus stage only coins are tested. Returning here also skips testRunEnd, so this
    // update can't end the run while the stage lasts.
    if (_inJiangLi) {
        collGoldJiangli();
        collChongciGoldJiangli();
        return;
    }
    collRock();
    collFeiDan();
    collGold();
    collEater();
    collHeroBulSeed();
    collBossBul();
    collHuoJianRoad();
    collChongCiEater();
    collChongciGold();
    // Last, so that life lost in the tests above ends the run in this same frame.
    testRunEnd();
}

// Copies the hero's state into a HeroMotion, lets stepHeroMotion work out the frame, and writes
// position, velocity and contact back. The rules themselves live in stepHeroMotion, which the
// scene only feeds and obeys.
void GameLayer::moveHero(float dt) {
    const engine::Vec2 at = _hero->getPosition();
    const HeroMotion before{{at.x, at.y}, {_velocity.x, _velocity.y}, static_cast<HeroState>(_hero->_state)};
    const RoadGroups roads = roadGroups();
    const MotionStep step = stepHeroMotion(before, dt, roads, _duckHeld, static_cast<float>(_heroX));
    _nextPos = toVec2(step.hero.position);
    _hero->setPosition(_nextPos);
    _velocity = toVec2(step.hero.velocity);
    _roadContact = step.contact;
    // An animation is started only on the frame where standing on a road changes the state;
    // without this test it would be started again on every frame on the ground.
    if (step.contact != RoadContact::Standing || step.hero.state == before.state) {
        return;
    }
    // The hero's own animation calls set its state, so they follow the landing rule's answer.
    if (step.hero.state == HeroState::Ducking) {
        _hero->playDun();
    } else {
        _hero->playRun();
    }
}

GameLayer::RoadGroups GameLayer::roadGroups() const {
    RoadGroups groups;
    if (_inJiangLi) {
        groups.groups[groups.count++] = kBonusRoad;
        return groups;
    }
    const std::pair<engine::TMXTiledMap*, const std::vector<MotionRect>*> pieces[] = {{_map1, &_roads1},
                                                                                      {_map2, &_roads2}};
    for (const auto& [piece, roads] : pieces) {
        // An empty slot is left out, so the result may hold no group, one or two.
        if (piece == nullptr) {
            continue;
        }
        // The road rectangles are kept in the piece's own space, so only this offset changes as
        // the world scrolls.
        const engine::Vec2 origin = piece->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        groups.groups[groups.count++] = RoadGroup{*roads, origin.x, origin.y, false};
    }
    return groups;
}

void GameLayer::testRunEnd() {
    const engine::Vec2 at = _hero->getPosition();
    // A dash excuses the hero's position, but not a life of 0, which ends the run even in
    // mid-dash.
    const bool lost = !_hero->_inChongCi && (at.x < kLostLeftOf || at.y < kLostBelow);
    if (!lost && _hero->_life > 0) {
        return;
    }
    engine::Node* results = showJieSuan(false);
    // Without a results screen there is nothing to fill in; the same test runs again on the next
    // update.
    if (results == nullptr) {
        return;
    }
    if (_moshi == kCourse) {
        setResultsLevData(results, 0, _runMi, 0, 0);
    } else {
        setResultsMi(results, _runMi, _runGold);
    }
}

void GameLayer::onEvent_Hero(const Event& event, const EventResult*) {
    if (event.code != Hero::CODE_DASH_OVER) {
        return;
    }
    // The old float has to stop before a rescue dash may begin, or it would go on moving the hero
    // against the new lift.
    _hero->stopActionByTag(Hero::ACTION_DASH_FLOAT);
    engine::Director::getInstance()->setTimeScale(modeTimeScale());
    // In the bonus stage the hero lands on the stage's own road, whatever gap the frozen map
    // below has under the probe.
    if (!_inJiangLi && !groundUnderProbe()) {
        // The rescue dash raises the time scale again, so it must follow the reset above. When it
        // ends this handler runs once more, and so dashes repeat until there is ground to land on.
        startDash(kRescueDashSeconds);
    }
}

// Tests one point against the roads of both pieces, edges included. With _heroX at 250 the point
// is (280, 10): a road at x 1450, 100 wide, in a piece at -1200 spans 250 to 350 and counts, if
// its height range also holds 10.
bool GameLayer::groundUnderProbe() const {
    const MotionPoint probe{_heroX + kProbeAheadOfHome, kProbeHeight};
    for (const RoadGroup& group : roadGroups()) {
        for (const MotionRect& road : group.roads) {
            const double x = road.x + group.offsetX;
            const double y = road.y + group.offsetY;
            if (probe.x >= x && probe.x <= x + road.w && probe.y >= y && probe.y <= y + road.h) {
                return true;
            }
        }
    }
    return false;
}

void GameLayer::tunPauseLayer(engine::Node* node) {
    // The recursion passes through every descendant, but only the call on the run layer itself
    // marks the run as paused.
    if (node == this) {
        _paused = true;
    }
    node->pause();
    // A copy of the children, each held: a child removed meanwhile is still safe to visit.
    const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(),
                                                             node->getChildren().end());
    for (const engine::RefPtr<engine::Node>& child : children) {
        tunPauseLayer(child.get());
    }
}

void GameLayer::tunResumeLayer(engine::Node* node) {
    if (node == this) {
        _paused = false;
    }
    node->resume();
    const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(),
                                                             node->getChildren().end());
    for (const engine::RefPtr<engine::Node>& child : children) {
        tunResumeLayer(child.get());
    }
}

void GameLayer::showLPause() {
    if (_inJiangLi || _paused) {
        return;
    }
    CallJava::sharedInstace()->showAd();
    // The pause comes before the dialog is added, since it reaches every child present at that
    // moment and would freeze the dialog as well.
    tunPauseLayer(this);
    Pause* dialog = Pause::createTun(0);
    if (dialog == nullptr) {
        return;
    }
    addChild(dialog, kZDialog);
    dialog->runOut();
    dialog->setEventListener(this, &GameLayer::onEvent_LPause);
}

void GameLayer::onEvent_LPause(const Event& event, const EventResult*) {
    // The code is copied first because removing the sender may destroy it. Code 0 resumes the run;
    // with any other the run stays paused and its own listener is told with code 0.
    const int code = event.code;
    event.sender->removeFromParentAndCleanup(true);
    if (code == 0) {
        tunResumeLayer(this);
        return;
    }
    sendEvent(this, 0);
}

void GameLayer::onEvent_JieSuan(const Event& event, const EventResult*) {
    sendEvent(this, event.code);
}

void GameLayer::shakeWorld() {
    // Only one shake may run, or two would pull the layer to different places. A shake cut short
    // leaves the layer off centre, which does no lasting harm because the new one ends at the
    // origin.
    stopActionByTag(kShakeAction);
    std::vector<engine::FiniteTimeAction*> moves;
    moves.reserve(kShakeMoves + 1);
    for (int i = 0; i < kShakeMoves; ++i) {
        // Maps a draw from 0 to 1 onto -8 to 8: 0.25 gives 0.25 * 16 - 8 = -4.
        const float rx = engine::random01() * 2.0f * kShakeReach - kShakeReach;
        const float ry = engine::random01() * 2.0f * kShakeReach - kShakeReach;
        moves.push_back(engine::MoveTo::create(kShakeStep, engine::Vec2(rx, ry)));
    }
    moves.push_back(engine::MoveTo::create(kShakeStep, engine::Vec2(0.0f, 0.0f)));
    engine::Action* shake = engine::Sequence::createWithList(moves);
    shake->setTag(kShakeAction);
    runAction(shake);
}

void GameLayer::onEnter() {
    engine::Layer::onEnter();
    engine::StateProbe::setProvider("run", [this] { return stateReport(); });
}

void GameLayer::onExit() {
    // The provider holds a bare pointer to this layer, so it must be gone before the layer can be
    // destroyed.
    engine::StateProbe::clearProvider("run");
    engine::Layer::onExit();
}

GameLayer::~GameLayer() {
    // A run left while it was still loading never made its lists or its hero: there is no car
    // to ask about then, but the distance is reported all the same.
    _rocks.clear();
    _eaters.clear();
    _feiDans.clear();
    _bossBuls.clear();
    _bulMakes.clear();
    // The time scale belongs to the director and outlives the run; left alone, the next screen
    // would play at speed mode's or a dash's pace.
    engine::Director::getInstance()->setTimeScale(1.0f);
    AppManager& profile = *AppManager::sharedInstance();
    // The distance goes into the profile before saveRWper is called, so the order of these two
    // must stay.
    profile.updateRW_1_mi(missionMetres(), _hero != nullptr && _hero->isInCar());
    profile.saveRWper();
    profile.stopMusic(false);
    profile.playMusic(kMenuMusic, true);
}

int GameLayer::missionMetres() const {
    // In course mode _runMi counts down the metres left; the missions want the metres run.
    if (_moshi == kCourse) {
        // In level 1, with 4 * 280 = 1120 metres, 1000 left means 120 run. A count above the total
        // gives 0, not a negative distance. A run left before initData still has the classic mode
        // and 0 metres, so it reports 0 below.
        return std::max(0, _levMapNum * kMetresPerMap - _runMi);
    }
    return _runMi;
}

} // namespace game
