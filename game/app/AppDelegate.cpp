#include "game/app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/host/Services.h"
#include "engine/runtime/DesignSize.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "game/app/ManagerScene.h"

namespace game {

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->getView().setDesignResolutionSize(engine::kDesignWidth, engine::kDesignHeight);
    director->setDisplayStats(false);
    director->setAnimationInterval(engine::kFixedStep);
    engine::Scene* scene = ManagerScene::scene();
    if (scene == nullptr)
        return false;
    director->runWithScene(scene);
    return true;
}

// The music is paused through the engine itself, not the profile's wrapper: a track that the
// switch kept silent has nothing to pause, and one that plays must stop whatever the switch says.
void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    engine::Services::audio().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    engine::Services::audio().resumeMusic();
}

std::string AppDelegate::windowTitle() const {
    return "My Game";
}

} // namespace game
