/*
 * Drives the game frame by frame around one running scene and one waiting scene. A step swaps
 * scenes first, then delivers input, advances time, draws and drains the pool. A replacement for a
 * running scene waits in its slot until the next step. Each slot owns a reference, which moves
 * along with the scene when it starts to run.
 */
#include "engine/runtime/Director.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at process exit may call back into it, and the
    // order of static destruction would otherwise decide whether that is safe.
    static Director* director = new Director();
    return director;
}

Director::~Director() {
    reset();
}

void Director::reset() {
    if (_runningScene != nullptr) {
        Scene* scene = _runningScene;
        // Cleared before the callbacks, so a nested reset cannot tear the same scene down twice.
        _runningScene = nullptr;
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    if (_nextScene != nullptr) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    _eventDispatcher.removeAllEventListeners();
    _eventDispatcher.clearInput();
    _scheduler.unscheduleAll();
    _scheduler.setTimeScale(1.0f);
    _view = View();
    _drawList.clear();
    _renderer = nullptr;
    _paused = false;
    _ended = false;
    _displayStats = false;
    _animationInterval = kFixedStep;
    _frames = 0;
    _gameTime = 0.0;
    // Comes last so that objects autoreleased during the teardown go too.
    AutoreleasePool::getInstance().clear();
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        log(LogLevel::Error, "Director: runWithScene(null) ignored");
        return;
    }
    if (_runningScene != nullptr) {
        log(LogLevel::Error, "Director: runWithScene while a scene runs; use replaceScene");
        return;
    }
    scene->retain();
    _runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log(LogLevel::Error, "Director: replaceScene(null) ignored");
        return;
    }
    if (_runningScene == nullptr) {
        runWithScene(scene);
        return;
    }
    if (scene == _runningScene)
        return;
    // Retained before the release below, since the same scene may already be waiting and could
    // lose its last reference. Of several requests before a step, the last one wins.
    scene->retain();
    if (_nextScene != nullptr)
        _nextScene->release();
    _nextScene = scene;
}

void Director::swapInNextScene() {
    if (_nextScene == nullptr)
        return;
    Scene* old = _runningScene;
    // Both slots are settled before the callbacks run, so a replaceScene() call from onExit or
    // onEnter waits for the next step.
    _runningScene = _nextScene;
    _nextScene = nullptr;
    if (old != nullptr) {
        old->onExit();
        old->cleanup();
    }
    _runningScene->onEnter();
    if (old != nullptr)
        old->release();
}

void Director::step(float dt, bool draw) {
    swapInNextScene();
    _eventDispatcher.dispatchQueued(_runningScene);
    if (!_paused) {
        // A NaN, infinite or negative step becomes 0: the scheduler still runs, but time never
        // goes backwards.
        const float safeDt = (std::isfinite(dt) && dt > 0.0f) ? dt : 0.0f;
        _scheduler.update(safeDt);
        // The scale is read after the update: with a step of 0.02 and a scale of 0.5 this adds
        // 0.01.
        _gameTime += static_cast<double>(safeDt) * _scheduler.getTimeScale();
    }
    if (draw) {
        buildDrawList();
        if (_renderer != nullptr)
            _renderer->render(_drawList);
    }
    AutoreleasePool::getInstance().clear();
    ++_frames;
}

const DrawList& Director::buildDrawList() {
    _drawList.clear();
    if (_runningScene != nullptr)
        _runningScene->visit(_drawList, AffineTransform::IDENTITY);
    return _drawList;
}

void Director::setAnimationInterval(float seconds) {
    // NaN would pass the comparison with zero, hence the separate finite test.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        log(LogLevel::Warn, "Director: animation interval %f refused", static_cast<double>(seconds));
        return;
    }
    _animationInterval = seconds;
}

} // namespace engine
