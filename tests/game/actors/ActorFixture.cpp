#include "ActorFixture.h"

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"

namespace actortest {

namespace {

constexpr const char* kSheets[] = {"hero/hero1F", "hero/hero2F",  "hero/hero3F", "hero/liaojiF",
                                   "hero/ccGF",   "map/rockDian", "map/spitieF", "car/carQi"};

} // namespace

void ActorTest::SetUp() {
    engine::resetAll();
    director = engine::Director::getInstance();
    engine::seedRandom(1);
    engine::Services::setStore(&store);
    engine::Services::setAudio(&audio);
    game::AppManager::reload();
    _baseline = engine::Ref::liveObjectCount();
    engine::FileUtils::getInstance()->setAssetRoot(RUNNER_ASSET_DIR);
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                         std::string(sheet) + ".png");
    scene = engine::Scene::create();
    director->runWithScene(scene);
}

void ActorTest::TearDown() {
    engine::resetAll();
    EXPECT_EQ(engine::Ref::liveObjectCount(), _baseline) << "objects outlived the test";
    game::AppManager::reload();
}

void ActorTest::stepSeconds(float seconds, float dt) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i)
        director->step(dt, false);
}

int ActorTest::effectPlays(const std::string& path) const {
    int plays = 0;
    for (const engine::NullAudio::Call& call : audio.calls())
        plays += call.operation == "playEffect" && call.path == path ? 1 : 0;
    return plays;
}

bool ActorTest::showsFrame(const engine::Sprite* sprite, const std::string& frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    return sprite != nullptr && cache->hasSpriteFrame(frameName) &&
           sprite->isFrameDisplayed(cache->getSpriteFrameByName(frameName));
}

bool ActorTest::showsPicture(const engine::Sprite* sprite, const std::string& path) {
    if (sprite == nullptr || sprite->getTexture() == nullptr)
        return false;
    const engine::Texture* texture = sprite->getTexture();
    return texture->getName() == path && !engine::TextureCache::getInstance()->isPlaceholder(texture);
}

game::AppManager* ActorTest::profile() const {
    return game::AppManager::sharedInstance();
}

game::Hero* ActorTest::addHero(int heroId, int carId) {
    profile()->setNowHero(heroId);
    game::Hero* hero = game::Hero::createTun();
    scene->addChild(hero, 4);
    hero->setPosition(250, 240);
    if (carId >= 1) {
        hero->createCar(carId);
        hero->updateCar();
    }
    hero->createLife();
    return hero;
}

} // namespace actortest
