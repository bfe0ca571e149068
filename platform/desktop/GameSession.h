#pragma once
// One run of the game inside the desktop host: installs the store, audio, host bridge and
// calendar, launches the application, steps the director a frame at a time, and answers
// the script driver. The window and headless runners wrap it with their own drawing.

#include <functional>
#include <memory>
#include <string>

#include "engine/host/Clock.h"
#include "engine/runtime/FixedStep.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/ScriptHost.h"

namespace engine {
class Application;
class AudioEngine;
class Director;
class KeyValueStore;
} // namespace engine

namespace desktop {

class DesktopHostBridge;
class SdlRenderer;

class GameSession : public ScriptHost {
  public:
    /// Opens the profile and installs audio and the other services for app; nothing runs yet.
    GameSession(const Options& options, std::unique_ptr<engine::AudioEngine> audio, engine::Application& app);
    /// Tears the scene down while the services still answer, then uninstalls them.
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Calls the application's launch; false when it refuses.
    bool launch();
    /// Called around every step: before (e.g. to read window events), after (e.g. to present).
    void setFrameHooks(std::function<void()> before, std::function<void()> after);
    /// Whether each step draws through the director's renderer (windows) or skips it.
    void setDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }
    /// The renderer screenshots are drawn with, made on first use by factory.
    void setScreenshotRenderer(std::function<SdlRenderer*()> factory);
    /// The step length each frame advances the game by.
    void setStep(double seconds) { _step = seconds; }
    /// Asks the loop to end after the current frame (window closed).
    void requestStop() { _stopRequested = true; }
    /// True once the game ended, a stop was asked for, or the frame limit was reached.
    bool finished() const;
    /// Frames stepped so far.
    long long frameCount() const { return _frames; }
    /// The profile store in use.
    engine::KeyValueStore& store() { return *_store; }
    /// Whether the app is in the background now.
    bool inBackground() const { return _inBackground; }

    bool stepFrame() override;
    void touchBegan(int id, engine::Vec2 point) override;
    void touchMoved(int id, engine::Vec2 point) override;
    void touchEnded(int id, engine::Vec2 point) override;
    void keyReleased(int code) override;
    void seedRandom(unsigned seed) override;
    void setDate(engine::LocalDate date) override;
    void enterBackground() override;
    void enterForeground() override;
    bool writeScreenshot(const std::string& path) override;
    nlohmann::json stateDump() override;
    void setAutoplay(bool on) override;

  private:
    engine::Director& director() const;

    engine::Application& _app;
    std::unique_ptr<engine::KeyValueStore> _store;
    std::unique_ptr<engine::AudioEngine> _audio;
    std::unique_ptr<DesktopHostBridge> _bridge;
    engine::SystemClock _systemClock;
    engine::FixedClock _fixedClock;
    std::function<void()> _beforeFrame;
    std::function<void()> _afterFrame;
    std::function<SdlRenderer*()> _screenshotRenderer;
    long long _frames = 0;
    long long _frameLimit = -1;
    double _step = 1.0 / engine::kFramesPerSecond; // in double, so frame times add up exactly
    bool _drawEveryFrame = false;
    bool _stopRequested = false;
    bool _inBackground = false;
};

} // namespace desktop
