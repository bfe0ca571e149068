#pragma once
// A screen that reports to the root layer and listens to the dialogs it opens itself.

#include "game/core/EventSender.h"
#include "game/core/IEventListener.h"
#include "game/core/TouchLayer.h"

namespace game {

class ScreenLayer : public TouchLayer, public EventSender, public IEventListener {
  protected:
    ScreenLayer() = default;
};

} // namespace game
