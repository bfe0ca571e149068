#pragma once
#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target's opacity down to 0.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
};

} // namespace engine
