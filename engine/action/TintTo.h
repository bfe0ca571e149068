#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the target's colour to an RGB tint over the duration.
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B _end;
    Color3B _start;
};

} // namespace engine
