#pragma once
#include <cstdint>

#include "engine/base/Size.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/View.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;

// Runs the main loop one frame at a time: hosts and tests call step(dt).
class Director {
  public:
    // The one director.
    static Director* getInstance();
    // Tears everything down (scene, actions, timers, listeners, queued input, pool) and
    // restores the defaults, so each test starts from a fresh director.
    void reset();

    // Starts the first scene (retained); refused with a log line if one is running.
    void runWithScene(Scene* scene);
    // Swaps in another scene at the start of the next step; the old one is cleaned up.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // One frame: dispatch queued input, run the scheduler (unless paused) with dt, build the
    // draw list and hand it to the renderer (when `draw`), drain the autorelease pool.
    void step(float dt, bool draw = true);

    // Pauses the main loop: game time stops, drawing and input go on.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // Asks the host to close.
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }
    void setTimeScale(float scale) { _scheduler.setTimeScale(scale); }
    float getTimeScale() const { return _scheduler.getTimeScale(); }

    // The renderer to draw with (not owned; null draws nothing).
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // The last frame's quads.
    const DrawList& getDrawList() const { return _drawList; }
    // Builds the draw list of the running scene now (for screenshots between steps).
    const DrawList& buildDrawList();

    View& getView() { return _view; }
    // The design size.
    Size getWinSize() const { return _view.getDesignResolutionSize(); }
    Size getVisibleSize() const { return _view.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return _view.getVisibleOrigin(); }
    EventDispatcher& getEventDispatcher() { return _eventDispatcher; }
    Scheduler& getScheduler() { return _scheduler; }
    ActionManager& getActionManager() { return _scheduler.getActionManager(); }

    // Frames stepped since the last reset.
    std::uint64_t getFrameCount() const { return _frames; }
    // Game time run since the last reset (after time scale).
    double getTotalGameTime() const { return _gameTime; }

    Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

  private:
    void swapInNextScene();

    Scene* _runningScene = nullptr; // retained
    Scene* _nextScene = nullptr;    // retained
    Scheduler _scheduler;
    EventDispatcher _eventDispatcher;
    View _view;
    DrawList _drawList;
    Renderer* _renderer = nullptr;
    bool _paused = false;
    bool _ended = false;
    bool _displayStats = false;
    float _animationInterval = kFixedStep;
    std::uint64_t _frames = 0;
    double _gameTime = 0.0;
};

} // namespace engine
