// One reset brings back the engine a fresh process starts with: a test or a host session that
// filled every cache, registry and slot leaves nothing for the next one to trip over.

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Sprite.h"
#include "engine/store/MemoryStore.h"

using namespace engine;
using resourcetest::ResourceTest;

namespace {

class ResetAll : public ResourceTest {};

// Each piece of state is first moved off its default (a time scale of 2, a pause, seed 77), so a
// check after resetAll() can tell a real reset from a value that was never touched.
TEST_F(ResetAll, ForgetsEveryCacheRegistryAndSlot) {
    writeSolidPng("hero/sheet.png", 30, 30);
    Texture* sheet = TextureCache::getInstance()->addImage("hero/sheet.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 0, 10, 10)),
                                                    "run_0.png");
    ArmatureData armature;
    armature.name = "hero";
    ArmatureDataManager::getInstance()->addArmatureData(armature);
    StateProbe::setProvider("screen", [] { return 3; });
    MemoryStore store;
    NullAudio audio;
    Services::setStore(&store);
    Services::setAudio(&audio);
    Services::setAutoplay(true);
    int sunk = 0;
    // The sink counts into a local by reference, and the one missing file must bring it to exactly
    // 1. That number is the base for both later counts.
    setLogSink([&sunk](LogLevel, const std::string&) { ++sunk; });
    std::string full;
    EXPECT_FALSE(FileUtils::getInstance()->getString("missing.plist", full));
    EXPECT_EQ(sunk, 1);
    scene->addChild(Sprite::create("hero/sheet.png"));
    director->setTimeScale(2.0f);
    director->pause();
    seedRandom(77);

    resetAll();

    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getTimeScale(), 1.0f);
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u);
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("hero"), nullptr);
    EXPECT_TRUE(StateProbe::read("screen").is_null());
    // Both objects live on this test's stack, so the slots must point elsewhere before it returns.
    // The casts give both sides of the comparison the same base pointer type.
    EXPECT_NE(&Services::store(), static_cast<KeyValueStore*>(&store));
    EXPECT_NE(&Services::audio(), static_cast<AudioEngine*>(&audio));
    EXPECT_FALSE(Services::autoplay());
    EXPECT_EQ(FileUtils::getInstance()->getAssetRoot(), ".");
    // Logging once more with the old sink gone must leave the count at 1. A sink that survived
    // would make it 2.
    log(LogLevel::Info, "after the reset");
    EXPECT_EQ(sunk, 1) << "the test's sink was dropped";
    // The draw has to come before seedRandom(1): it shows that the reset alone left the generator
    // where seed 1 puts it, although 77 was set earlier.
    const float first = random01();
    seedRandom(1);
    EXPECT_EQ(first, random01()) << "the generator starts over as a fresh process does";

    // A path reported before the reset is reported again: the next session has its own log.
    setLogSink([&sunk](LogLevel, const std::string&) { ++sunk; });
    EXPECT_FALSE(FileUtils::getInstance()->getString("missing.plist", full));
    EXPECT_EQ(sunk, 2);
}

} // namespace
