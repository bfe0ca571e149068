#pragma once
#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target's opacity up to 255.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
};

} // namespace engine
