/*
 * Answers the game's request for an advertisement with one debug log line.
 */
#include "platform/desktop/DesktopHostBridge.h"

#include "engine/base/Log.h"

namespace desktop {

void DesktopHostBridge::showAd() {
    engine::log(engine::LogLevel::Debug, "host: an advertisement was asked for (none on desktop)");
}

} // namespace desktop
