#include "platform/desktop/WindowRunner.h"

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/runtime/DesignSize.h"
#include "engine/runtime/Director.h"
#include "platform/desktop/GameSession.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/ScriptFile.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlRenderer.h"

namespace desktop {
namespace {

// The window opens at one pixel per design unit.
constexpr int kWindowWidth = static_cast<int>(engine::kDesignWidth);
constexpr int kWindowHeight = static_cast<int>(engine::kDesignHeight);
// Focus lost for this long means the player went elsewhere, not a passing notification.
constexpr Uint32 kFocusGoneForGoodMs = 2000;
// Never try to catch up more than this many frames after a stall (a dragged window).
constexpr int kMaxFrameBacklog = 3;
// A hidden game is paused; ten frames a second keep events flowing without burning a core.
constexpr int kBackgroundSlowdown = 6;

std::unique_ptr<engine::AudioEngine> openAudio() {
    if (auto mixer = SdlAudio::open())
        return mixer;
    return std::make_unique<engine::NullAudio>();
}

} // namespace

WindowRunner::WindowRunner(Options options) : _options(std::move(options)) {}

WindowRunner::~WindowRunner() {
    _input.reset();
    _renderer.reset();
    if (_window)
        SDL_DestroyWindow(_window);
    // No SDL_Quit: the GL driver stays loaded to the end (see SdlRenderer).
}

int WindowRunner::run(engine::Application& app) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log(engine::LogLevel::Error, "window: no display (%s); run with --headless", SDL_GetError());
        return 1;
    }
    _window = SDL_CreateWindow("runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_RESIZABLE);
    if (!_window) {
        engine::log(engine::LogLevel::Error, "window: cannot open one (%s)", SDL_GetError());
        return 1;
    }
    _renderer = SdlRenderer::forWindow(_window, !_options.softwareRenderer);
    if (!_renderer)
        return 1;

    GameSession session(_options, openAudio(), app);
    _session = &session;
    engine::Director& director = *engine::Director::getInstance();
    _input = std::make_unique<InputMapper>(
        session, [&director](float x, float y) { return director.getView().convertToDesign(x, y); });
    session.setScreenshotRenderer([this]() { return _renderer.get(); });
    session.setDrawEveryFrame(true);
    session.setFrameHooks([this]() { pollEvents(); },
                          [this]() {
                              _renderer->present();
                              paceFrame();
                          });
    // The mapper and the hooks point at this session: let go of them before it ends.
    const auto finish = [&](int status) {
        _session = nullptr;
        _input.reset();
        director.setRenderer(nullptr);
        return status;
    };
    if (!session.launch())
        return finish(1);
    SDL_SetWindowTitle(_window, app.windowTitle().c_str());
    int width = kWindowWidth;
    int height = kWindowHeight;
    SDL_GetWindowSize(_window, &width, &height);
    director.getView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director.setRenderer(_renderer.get());
    // Scripts keep their fixed steps; free play follows the game's own interval.
    if (_options.scriptPath.empty())
        session.setStep(director.getAnimationInterval());
    engine::log(engine::LogLevel::Info, "window: drawing with SDL's %s renderer",
                _renderer->backendName().c_str());

    int status = 0;
    if (!_options.scriptPath.empty()) {
        status = ScriptFile::play(_options.scriptPath, session);
    } else {
        while (session.stepFrame()) {
        }
    }
    if (status == 0 && !_options.screenshotPath.empty() &&
        !session.writeScreenshot(_options.screenshotPath)) {
        status = 1;
    }
    return finish(status);
}

void WindowRunner::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            _session->requestStop();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            if (!event.key.repeat)
                toggleFullScreen();
        } else {
            _input->handle(event);
        }
    }
    if (_focusLostAt != 0 && SDL_GetTicks() - _focusLostAt >= kFocusGoneForGoodMs) {
        _focusLostAt = 0;
        _session->enterBackground();
    }
}

void WindowRunner::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine::Director::getInstance()->getView().setFrameSize(static_cast<float>(event.data1),
                                                                static_cast<float>(event.data2));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        _input->releaseAll();
        _session->enterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Fingers and keys held while focus leaves never see their release.
        _input->releaseAll();
        _focusLostAt = std::max<Uint32>(1, SDL_GetTicks());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        _focusLostAt = 0;
        _session->enterForeground();
        break;
    default:
        break;
    }
}

void WindowRunner::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowRunner::paceFrame() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    auto interval = static_cast<Uint64>(
        static_cast<double>(engine::Director::getInstance()->getAnimationInterval()) * frequency);
    if (_session->inBackground())
        interval *= kBackgroundSlowdown;
    Uint64 now = SDL_GetPerformanceCounter();
    if (_nextFrameAt == 0 || now > _nextFrameAt + interval * kMaxFrameBacklog)
        _nextFrameAt = now;
    _nextFrameAt += interval;
    // Sleep most of the wait, then spin the last millisecond: SDL_Delay can oversleep by one.
    while ((now = SDL_GetPerformanceCounter()) < _nextFrameAt) {
        const Uint64 leftMs = (_nextFrameAt - now) * 1000 / frequency;
        if (leftMs > 1)
            SDL_Delay(static_cast<Uint32>(leftMs - 1));
    }
}

} // namespace desktop
