// The desktop runner: reads the options and hands the game to the window or headless host.

#include <cstdio>
#include <vector>

#include "game/app/AppDelegate.h"
#include "platform/desktop/HeadlessRunner.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/WindowRunner.h"

int main(int argc, char** argv) {
    std::string error;
    const std::vector<const char*> args(argv + 1, argv + argc);
    const auto options = desktop::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "runner: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::Options::helpText().c_str(), stdout);
        return 0;
    }
    game::AppDelegate app;
    if (options->headless)
        return desktop::HeadlessRunner(*options).run(app);
    return desktop::WindowRunner(*options).run(app);
}
