/*
 * Starts the demo and carries it through going to the background and back. Launching sets up the
 * view and frame pace, runs the scene built from the asset root, and only then loads effects and
 * starts the music. The two background handlers mirror each other, each acting on both the
 * director and the music.
 */
#include "platform/desktop/DemoApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DemoScene.h"

namespace desktop {

DemoApplication::DemoApplication(std::string assetRoot) : _assetRoot(std::move(assetRoot)) {}

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->getView().setDesignResolutionSize(800, 480);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    engine::Scene* scene = DemoScene::createScene(_assetRoot);
    // Without a scene the launch reports failure before any sound is loaded or played.
    if (!scene)
        return false;
    director->runWithScene(scene);
    engine::AudioEngine& audio = engine::Services::audio();
    // Decoded ahead so the first jump or coin does not stall a frame.
    for (const char* effect : {DemoScene::kJumpSound, DemoScene::kCoinSound, DemoScene::kBossFireSound})
        audio.preloadEffect(effect);
    audio.playMusic("sound/bg.mp3", true);
    return true;
}

// Pausing the director does not stand in for pausing the music, so both are stopped here and both
// must be resumed.
void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    engine::Services::audio().pauseMusic();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    engine::Services::audio().resumeMusic();
}

} // namespace desktop
