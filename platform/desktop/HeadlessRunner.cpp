/*
 * Plays one session with null audio, either by handing it to the script player or by stepping
 * until it reports the end. A renderer comes into being only when a screenshot asks for one, and
 * the exit status is 0 unless the launch, the script or the screenshot fails.
 */
#include "platform/desktop/HeadlessRunner.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/runtime/DesignSize.h"
#include "platform/desktop/GameSession.h"
#include "platform/desktop/ScriptFile.h"
#include "platform/desktop/SdlRenderer.h"

namespace desktop {

HeadlessRunner::HeadlessRunner(Options options) : _options(std::move(options)) {
    if (!_options.frames && _options.scriptPath.empty())
        _options.frames = kDefaultFrames;
}

int HeadlessRunner::run(engine::Application& app) {
    // No display is needed: SDL's offscreen driver gives a GL renderer through EGL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Declared outside the session's block because the factory below captures it by reference, so
    // it must outlive the session.
    std::unique_ptr<SdlRenderer> renderer;
    int status = 0;
    {
        GameSession session(_options, std::make_unique<engine::NullAudio>(), app);
        session.setScreenshotRenderer([&]() {
            // Later screenshots reuse the first renderer. After a failed attempt the pointer stays
            // null, so the next request tries again.
            if (!renderer) {
                renderer = SdlRenderer::offscreen(static_cast<int>(engine::kDesignWidth),
                                                  static_cast<int>(engine::kDesignHeight),
                                                  !_options.softwareRenderer);
                if (renderer) {
                    engine::log(engine::LogLevel::Info, "headless: screenshots drawn with SDL's %s renderer",
                                renderer->backendName().c_str());
                }
            }
            return renderer.get();
        });
        if (!session.launch())
            return 1;
        if (!_options.scriptPath.empty()) {
            status = ScriptFile::play(_options.scriptPath, session);
        } else {
            while (session.stepFrame()) {
            }
        }
        // A failed script keeps its own status and skips this final picture.
        if (status == 0 && !_options.screenshotPath.empty()) {
            if (session.writeScreenshot(_options.screenshotPath)) {
                std::printf("screenshot written to %s\n",
                            engine::quoteSafely(_options.screenshotPath).c_str());
            } else {
                status = 1;
            }
        }
    }
    renderer.reset();
    return status;
}

} // namespace desktop
