#pragma once
// The game's side of the app life cycle; the host calls these on its main thread.

#include <string>

namespace engine {

class Application {
  public:
    virtual ~Application() = default;

    /// The host is ready: set up the view, run the first scene. False aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app is hidden (minimised, switched away): pause the main loop and the music.
    virtual void applicationDidEnterBackground() = 0;
    /// The app is visible again: resume what entering the background paused.
    virtual void applicationWillEnterForeground() = 0;
    /// The title a desktop window shows; read once launching has finished.
    virtual std::string windowTitle() const { return "runner"; }
};

} // namespace engine
