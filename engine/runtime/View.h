#pragma once
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/runtime/DesignSize.h"

namespace engine {

// Maps the window onto the design resolution by stretching each axis (exact fit).
class View {
  public:
    // The coordinate space the game works in (kDesignWidth x kDesignHeight by default); non-positive sizes
    // are refused with a log line.
    void setDesignResolutionSize(float width, float height);
    const Size& getDesignResolutionSize() const { return _designSize; }
    // The window (or screen) size in pixels.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    // Window pixels per design unit, per axis.
    float getScaleX() const { return _frameSize.width / _designSize.width; }
    float getScaleY() const { return _frameSize.height / _designSize.height; }
    // A window point (y down, pixels) in design space (y up).
    Vec2 convertToDesign(float windowX, float windowY) const;
    // A design point in window pixels (y down).
    Vec2 convertToWindow(const Vec2& designPoint) const;
    // With exact fit the whole design area is always visible.
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

  private:
    Size _designSize{kDesignWidth, kDesignHeight};
    Size _frameSize{kDesignWidth, kDesignHeight};
};

} // namespace engine
