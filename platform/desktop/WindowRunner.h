#pragma once
// Runs the game in a resizable desktop window: the design picture stretched over the whole
// window, frames paced at the game's animation interval, F11 for full screen, and the life
// cycle driven by minimising and focus.

#include <SDL.h>

#include <memory>

#include "platform/desktop/Options.h"

namespace engine {
class Application;
}

namespace desktop {

class GameSession;
class InputMapper;
class SdlRenderer;

class WindowRunner {
  public:
    explicit WindowRunner(Options options);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    /// Opens the window and plays app until it is closed, the game ends, or the script or
    /// frame limit is done; returns the exit status (1 when no window can be opened).
    int run(engine::Application& app);

  private:
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void toggleFullScreen();
    void paceFrame();

    Options _options;
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<InputMapper> _input;
    GameSession* _session = nullptr;
    Uint64 _nextFrameAt = 0;
    Uint32 _focusLostAt = 0; // 0 while the window has focus
};

} // namespace desktop
