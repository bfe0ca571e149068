#pragma once
// The desktop has no advertisements: a request is logged at debug level and returns at once.

#include "engine/host/HostBridge.h"

namespace desktop {

class DesktopHostBridge : public engine::HostBridge {
  public:
    void showAd() override;
};

} // namespace desktop
