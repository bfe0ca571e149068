/*
 * Boots the game for actor tests and helps them advance time, count sounds and check what a sprite
 * shows. SetUp has to run first: it fills `scene`, which addHero adds to, and empties the audio
 * log that effectPlays counts. The sprite checks compare against the shared frame and texture
 * caches.
 */
#include "ActorFixture.h"

#include <cmath>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"

namespace actortest {

void ActorTest::SetUp() {
    GameFixture::SetUp();
    boot();
    scene = engine::Director::getInstance()->getRunningScene();
    audio.clear();
}

void ActorTest::stepSecondsAt(float seconds, float dt) {
    // Rounds to the nearest whole frame, so a quotient just under an integer loses none: 1 s at
    // 0.3 s steps runs 3 frames.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i)
        engine::Director::getInstance()->step(dt, false);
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

game::Hero* ActorTest::addHero(int heroId, int carId) {
    // createTun takes no id, so the profile has to name the hero before the call.
    profile().setNowHero(heroId);
    game::Hero* hero = game::Hero::createTun();
    scene->addChild(hero, 4);
    hero->setPosition(250, 240);
    if (carId >= 1) {
        hero->createCar(carId);
        hero->updateCar();
    }
    // Comes after the car, because a riding hero's life is the car's health.
    hero->createLife();
    return hero;
}

} // namespace actortest
