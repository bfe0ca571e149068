/*
 * Drives a real run for the tests and bends it into laid-out cases. enterRun writes the choice
 * into the profile and creates the game, startRun steps on until the layer's update is scheduled,
 * and standingRun then ends the dash, stops the world and sets ground and hero, in that order,
 * since a scrolling world would carry the ground away. The helpers fetch the layer through run()
 * and use it unchecked, so a run must be on screen.
 */
#include "RunFixture.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/app/CallJava.h"
#include "game/app/ManagerScene.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {

void RunFixture::SetUp() {
    // The host bridge is made at its first use and lives as long as the process, so it is made
    // before the fixture counts what is alive.
    game::CallJava::sharedInstace();
    GameFixture::SetUp();
}

game::GameLayer* RunFixture::enterRun(const RunChoice& choice) {
    boot();
    game::AppManager& profile = this->profile();
    profile._nowMoshi = choice.mode;
    profile._nowLevNum = choice.level;
    profile._nowHeroID = choice.hero;
    profile._nowCarID = choice.car;
    root()->createGame();
    return run();
}

game::GameLayer* RunFixture::startRun(const RunChoice& choice) {
    game::GameLayer* layer = enterRun(choice);
    EXPECT_NE(layer, nullptr);
    // enterRun returns while the set-up is still pending and the hero is null; the scheduled
    // update is the sign that the run has begun.
    EXPECT_TRUE(stepUntil(
        [this] { return engine::Director::getInstance()->getScheduler().isUpdateScheduled(run()); }, 30))
        << "the run never started";
    return layer;
}

game::GameLayer* RunFixture::standingRun(const RunChoice& choice) {
    game::GameLayer* layer = startRun(choice);
    finishDashes();
    freezeWorld();
    layRoads({kFlatGround});
    placeHero({250, 80});
    stepFrames(1);
    return layer;
}

game::GameLayer* RunFixture::run() const {
    return dynamic_cast<game::GameLayer*>(screen());
}

void RunFixture::finishDashes() {
    // The limit of 1800 frames leaves room for rescue dashes after the opening one. The hurt guard
    // must be gone too, so that none is left over for the case.
    EXPECT_TRUE(stepUntil(
        [this] {
            return !run()->_hero->_inChongCi && run()->_roadContact == game::RoadContact::Standing &&
                   !run()->_hero->_hurtGuard;
        },
        60 * 30))
        << "the hero never landed after its dashes";
}

void RunFixture::freezeWorld() {
    game::GameLayer* layer = run();
    // Only the world's actions stop; the layer's own update stays scheduled, so contacts and falls
    // are still worked out each frame.
    layer->_world->stopAllActions();
    layer->_rocks.clear();
    layer->_eaters.clear();
}

void RunFixture::layRoads(const std::vector<game::MotionRect>& roads) {
    game::GameLayer* layer = run();
    // Roads are stored relative to their piece. With piece 1 at x -400, a road given at -500 is
    // stored as -100, and it moves along if the world is shifted later.
    const engine::Vec2 origin = layer->_map1->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    layer->_roads1.clear();
    for (const game::MotionRect& road : roads)
        layer->_roads1.push_back({road.x - origin.x, road.y - origin.y, road.w, road.h});
    // Everything goes to piece 1, so piece 2 must hold no road that could catch the hero.
    layer->_roads2.clear();
}

void RunFixture::placeHero(engine::Vec2 feet) {
    game::GameLayer* layer = run();
    layer->_hero->setPosition(feet);
    layer->_velocity = engine::Vec2(0.0f, 0.0f);
    layer->_hero->playRun();
}

namespace {
template <class Thing> void placeInPiece(game::GameLayer* layer, Thing* thing, engine::Vec2 at) {
    thing->_sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    thing->setPosition(layer->_map1->convertToNodeSpace(layer->convertToWorldSpace(at)));
    layer->_map1->addChild(thing, game::GameLayer::kZMapObject, thing->_type);
}
} // namespace

game::Szhangai* RunFixture::addRock(int kind, engine::Vec2 at) {
    game::Szhangai* rock = game::Szhangai::createTun(kind, 1);
    placeInPiece(run(), rock, at);
    // The update finds obstacles through this list, so being a child of the piece is not enough.
    // Add them after freezeWorld, which empties it.
    run()->_rocks.emplace_back(rock);
    return rock;
}

game::Seater* RunFixture::addEater(int kind, engine::Vec2 at) {
    game::Seater* eater = game::Seater::createTun(kind, 1);
    placeInPiece(run(), eater, at);
    run()->_eaters.emplace_back(eater);
    return eater;
}

void RunFixture::touchDown(int id, engine::Vec2 at) {
    touchesDown({{id, at}});
}

void RunFixture::touchesDown(const std::vector<std::pair<int, engine::Vec2>>& touches) {
    std::vector<engine::EventDispatcher::TouchPoint> points;
    for (const auto& [id, at] : touches)
        points.push_back({id, at});
    engine::Director::getInstance()->getEventDispatcher().touchesBegan(points);
    stepFrames(1);
}

void RunFixture::touchMove(int id, engine::Vec2 at) {
    engine::Director::getInstance()->getEventDispatcher().touchesMoved({{id, at}});
    stepFrames(1);
}

void RunFixture::touchUp(int id, engine::Vec2 at) {
    engine::Director::getInstance()->getEventDispatcher().touchesEnded({{id, at}});
    stepFrames(1);
}

bool RunFixture::stepUntil(const std::function<bool()>& pred, int frameLimit) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (pred())
            return true;
        stepFrames(1);
    }
    return pred();
}

} // namespace gametest
