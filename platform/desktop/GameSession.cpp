/*
 * Builds the services for one run, hands them to engine::Services as raw pointers, and moves the
 * game on one director step at a time. Construction comes first, then launch, then repeated
 * stepFrame calls until finished reports the end. Input calls go straight to the director's event
 * dispatcher, so they act on the scene between steps. Screenshots and state dumps read the same
 * director and store without advancing the frame count.
 */
#include "platform/desktop/GameSession.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/base/Random.h"
#include "engine/host/Application.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ResetAll.h"
#include "engine/store/SqliteStore.h"
#include "platform/desktop/DesktopHostBridge.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/ProfilePath.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/StateDump.h"

namespace desktop {

GameSession::GameSession(const Options& options, std::unique_ptr<engine::AudioEngine> audio,
                         engine::Application& app)
    : _app(app), _audio(std::move(audio)), _bridge(std::make_unique<DesktopHostBridge>()),
      _fixedClock(options.date.value_or(engine::LocalDate{})) {
    engine::resetAll();
    engine::FileUtils::getInstance()->setAssetRoot(options.assetDir);
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // read gets the same warning and the session carries on.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetDir, ec)) {
        engine::log(engine::LogLevel::Warn, "assets: %s is not a folder; pictures and sounds will be missing",
                    engine::quoteSafely(options.assetDir).c_str());
    }
    const std::string profile = ProfilePath::resolve(options.profilePath);
    // The folder has to exist before the store opens, because SQLite creates a missing database
    // file but not a missing directory.
    ProfilePath::ensureParentFolder(profile);
    _store = std::make_unique<engine::SqliteStore>(profile);
    engine::Services::setStore(_store.get());
    engine::Services::setAudio(_audio.get());
    engine::Services::setHostBridge(_bridge.get());
    // The fixed clock is built even without a date, so setDate can switch to it later. The cast
    // gives both branches the common type Clock*.
    engine::Services::setClock(options.date ? static_cast<engine::Clock*>(&_fixedClock) : &_systemClock);
    engine::Services::setAutoplay(options.autoplay);
    // Scripts and headless runs must repeat exactly; a player at a window gets a fresh game.
    const bool repeatable = options.headless || !options.scriptPath.empty();
    // A given seed wins over both defaults: seed 7 stays 7 in a window or headless, while a
    // headless run without one gets 1.
    seedRandom(options.seed.value_or(repeatable ? 1u : static_cast<unsigned>(std::time(nullptr))));
    if (options.frames)
        _frameLimit = *options.frames;
}

GameSession::~GameSession() {
    // The teardown runs while the store, audio and bridge members are still alive, and the flush
    // follows it so that anything stored during the teardown is included.
    engine::resetAll();
    _store->flush();
}

engine::Director& GameSession::director() const {
    return *engine::Director::getInstance();
}

bool GameSession::launch() {
    if (!_app.applicationDidFinishLaunching()) {
        engine::log(engine::LogLevel::Error, "host: the game refused to launch");
        return false;
    }
    return true;
}

void GameSession::setFrameHooks(std::function<void()> before, std::function<void()> after) {
    _beforeFrame = std::move(before);
    _afterFrame = std::move(after);
}

void GameSession::setScreenshotRenderer(std::function<SdlRenderer*()> factory) {
    _screenshotRenderer = std::move(factory);
}

bool GameSession::finished() const {
    // A negative limit means no limit. A limit of 0 is finished before the first step.
    return _stopRequested || director().isEnded() || (_frameLimit >= 0 && _frames >= _frameLimit);
}

// The result says whether another step may follow, so with a limit of 600 the 600th call still
// steps but returns false.
bool GameSession::stepFrame() {
    if (finished())
        return false;
    // A stop requested inside this hook does not cancel the step below; it shows in the return
    // value.
    if (_beforeFrame)
        _beforeFrame();
    director().step(static_cast<float>(_step), _drawEveryFrame);
    ++_frames;
    if (_afterFrame)
        _afterFrame();
    return !finished();
}

void GameSession::touchBegan(int id, engine::Vec2 point) {
    director().getEventDispatcher().touchesBegan({{id, point}});
}

void GameSession::touchMoved(int id, engine::Vec2 point) {
    director().getEventDispatcher().touchesMoved({{id, point}});
}

void GameSession::touchEnded(int id, engine::Vec2 point) {
    director().getEventDispatcher().touchesEnded({{id, point}});
}

void GameSession::keyReleased(int code) {
    director().getEventDispatcher().keyReleased(code);
}

void GameSession::seedRandom(unsigned seed) {
    engine::seedRandom(seed);
}

// This also replaces the system clock when the session began without a date.
void GameSession::setDate(engine::LocalDate date) {
    _fixedClock.setDate(date);
    engine::Services::setClock(&_fixedClock);
}

void GameSession::enterBackground() {
    // Repeated calls are dropped, so the application gets its background and foreground callbacks
    // strictly in turn.
    if (_inBackground)
        return;
    _inBackground = true;
    _app.applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    if (!_inBackground)
        return;
    _inBackground = false;
    _app.applicationWillEnterForeground();
}

bool GameSession::writeScreenshot(const std::string& path) {
    SdlRenderer* renderer = _screenshotRenderer ? _screenshotRenderer() : nullptr;
    if (!renderer) {
        engine::log(engine::LogLevel::Error, "screenshot %s: no renderer is available",
                    engine::quoteSafely(path).c_str());
        return false;
    }
    // The draw list is built afresh here, so a screenshot works even when the steps themselves
    // skip drawing.
    renderer->render(director().buildDrawList());
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    // A failed read stops the chain before any file is written.
    return renderer->readPixels(pixels, width, height) && PngFile::write(path, pixels, width, height);
}

nlohmann::json GameSession::stateDump() {
    // Multiplying avoids the rounding a running sum would gather: 600 frames of 1/60 s give 10 s.
    // It relies on the step staying the same for the whole run.
    return StateDump::build(_frames, static_cast<double>(_frames) * _step, director().getTimeScale(),
                            *_store);
}

void GameSession::setAutoplay(bool on) {
    engine::Services::setAutoplay(on);
}

} // namespace desktop
