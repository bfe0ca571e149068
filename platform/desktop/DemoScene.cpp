#include "platform/desktop/DemoScene.h"

#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace desktop {

engine::Scene* DemoScene::createScene(const std::string& assetRoot) {
    engine::Scene* scene = engine::Scene::create();
    DemoScene* layer = create(assetRoot);
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

DemoScene* DemoScene::create(const std::string& assetRoot) {
    return engine::createAutoreleased<DemoScene>(assetRoot);
}

bool DemoScene::init(const std::string& assetRoot) {
    if (!Layer::init()) return false;
    addBackdrop();
    addPictures(assetRoot);
    addMovers();
    return true;
}

void DemoScene::addBackdrop() {
    addChild(engine::LayerColor::create({90, 160, 230, 255}), -2);
    // The road sits where the game's roads do, low on the screen.
    engine::LayerColor* road = engine::LayerColor::create({70, 70, 80, 255}, 800, 60);
    addChild(road, -1);
    engine::LayerColor* stripe = engine::LayerColor::create({240, 220, 90, 255}, 60, 6);
    stripe->setPosition(0, 27);
    stripe->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(2.0f, {740, 0}), engine::MoveBy::create(0.0f, {-740, 0}))));
    addChild(stripe, -1);
}

void DemoScene::addMovers() {
    // A runner stand-in that hops along the road and back.
    engine::LayerColor* hero = engine::LayerColor::create({230, 80, 60, 255}, 40, 60);
    hero->setPosition(120, 60);
    hero->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::JumpBy::create(1.2f, {300, 0}, 120, 2), engine::JumpBy::create(1.2f, {-300, 0}, 60, 3))));
    addChild(hero);

    // A spinning crate, turning about its own centre.
    engine::LayerColor* crate = engine::LayerColor::create({180, 120, 50, 255}, 50, 50);
    crate->setIgnoreAnchorPointForPosition(false);
    crate->setAnchorPoint({0.5f, 0.5f});
    crate->setPosition(620, 240);
    crate->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
    addChild(crate);

    // A glowing coin that changes colour and fades in and out.
    engine::LayerColor* coin = engine::LayerColor::create({255, 215, 0, 255}, 30, 30);
    coin->setPosition(400, 360);
    coin->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0.8f, 255, 120, 0), engine::FadeTo::create(0.6f, 90),
        engine::TintTo::create(0.8f, 255, 215, 0), engine::FadeTo::create(0.6f, 255))));
    addChild(coin);
}

void DemoScene::addPictures(const std::string& /*assetRoot*/) {}

}  // namespace desktop
