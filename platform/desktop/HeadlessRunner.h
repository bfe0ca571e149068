#pragma once
// Runs the game with no display and no sound device: fixed 1/60 s steps as fast as the
// machine allows, drawing only when a screenshot is asked for.

#include "platform/desktop/Options.h"

namespace engine {
class Application;
}

namespace desktop {

class HeadlessRunner {
  public:
    /// Frames run when neither --frames nor --script says how long: ten seconds of game.
    static constexpr long long kDefaultFrames = 600;

    explicit HeadlessRunner(Options options);
    /// Plays app to the end of the script or frame limit; returns the exit status.
    int run(engine::Application& app);

  private:
    Options _options;
};

} // namespace desktop
