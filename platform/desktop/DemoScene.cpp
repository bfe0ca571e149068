#include "platform/desktop/DemoScene.h"

#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace desktop {

engine::Scene* DemoScene::createScene(const std::string& assetRoot) {
    engine::Scene* scene = engine::Scene::create();
    DemoScene* layer = create(assetRoot);
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

DemoScene* DemoScene::create(const std::string& assetRoot) {
    return engine::createAutoreleased<DemoScene>(assetRoot);
}

bool DemoScene::init(const std::string& assetRoot) {
    if (!Layer::init())
        return false;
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

void DemoScene::addPictures(const std::string& /*assetRoot*/) {
    // Generated pictures when the asset tree has them; the coloured boxes stand in otherwise.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist("bg/bg_1_1.jpg")) {
        engine::Sprite* sky = engine::Sprite::create("bg/bg_1_1.jpg");
        const engine::Size size = sky->getContentSize();
        if (size.width > 0 && size.height > 0)
            sky->setScale(800 / size.width, 480 / size.height);
        sky->setPosition(400, 240);
        addChild(sky, -2);
    }
    if (files->isFileExist("map/barrel.png")) {
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* barrel = engine::Sprite::create("map/barrel.png");
            barrel->setPosition(900.0f + 220.0f * i, 60 + barrel->getContentSize().height / 2);
            // Rolling in from the right edge and round again, like obstacles in a run.
            barrel->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(4.0f, {-1100, 0}), engine::MoveBy::create(0.0f, {1100, 0}))));
            barrel->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, -240)));
            addChild(barrel);
        }
    }
    engine::Label* caption = engine::Label::createWithSystemFont("engine demo", "Arial", 32);
    caption->setTextColor({30, 40, 90, 255});
    caption->setPosition(400, 440);
    caption->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.0f, 120), engine::FadeTo::create(1.0f, 255))));
    addChild(caption, 1);
}

} // namespace desktop
