#pragma once
// What a replay script can do to a running game; the headless and the window runners both
// provide it, so one script reproduces a session either way.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/Clock.h"
#include "platform/desktop/InputTarget.h"

namespace desktop {

class ScriptHost : public InputTarget {
  public:
    /// Advances the game one fixed 1/60 s frame; false once the frame limit is reached.
    virtual bool stepFrame() = 0;
    /// Seeds the random numbers.
    virtual void seedRandom(unsigned seed) = 0;
    /// Makes the calendar show date from now on.
    virtual void setDate(engine::LocalDate date) = 0;
    /// The app goes to the background (as when minimised).
    virtual void enterBackground() = 0;
    /// The app comes back to the foreground.
    virtual void enterForeground() = 0;
    /// Draws the current frame and writes it as a PNG; false (logged) on failure.
    virtual bool writeScreenshot(const std::string& path) = 0;
    /// The state report a dump writes.
    virtual nlohmann::json stateDump() = 0;
    /// Lets the built-in player take over, or gives control back.
    virtual void setAutoplay(bool on) = 0;
};

} // namespace desktop
