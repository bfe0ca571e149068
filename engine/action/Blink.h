#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

// Blinks the target `blinks` times over the duration: each blink is hidden for its first
// half and shown for its second. The node is left visible when the blink ends or is stopped,
// so a blink that is cut short never leaves a hero invisible.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, int blinks);
    bool init(float duration, int blinks);
    void update(float t) override;
    void stop() override;

  private:
    int _blinks = 1;
};

} // namespace engine
