#pragma once
// The game's application object: sets up the view and the main loop and starts the root layer;
// keeps the music in step with the app going to the background and coming back.

#include <string>

#include "engine/host/Application.h"

namespace game {

class AppDelegate : public engine::Application {
  public:
    /// 800 x 480 stretched to the screen, no frame statistics, 60 frames a second, then the root
    /// layer's scene.
    bool applicationDidFinishLaunching() override;
    /// Pauses the main loop, then the music track.
    void applicationDidEnterBackground() override;
    /// Resumes the main loop, then the music.
    void applicationWillEnterForeground() override;
    /// "My Game".
    std::string windowTitle() const override;
};

} // namespace game
