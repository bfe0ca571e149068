#pragma once
// The game's side of the bridge to the host app: the game asks, the host does its part on its
// own time. A host without the Java side (the desktop, tests) simply shows nothing.

#include "engine/base/Ref.h"

namespace game {

class CallJava : public engine::Ref {
  public:
    /// The one bridge, made at the first call and never freed.
    static CallJava* sharedInstace();

    /// Asks the host for an advertisement and carries on at once; nothing comes back.
    void showAd();

  private:
    CallJava() = default;
    ~CallJava() override = default;
};

} // namespace game
