#pragma once
#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

// Changes the target's opacity to a value over the duration.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    std::uint8_t _end = 255;
    std::uint8_t _start = 255;
};

} // namespace engine
