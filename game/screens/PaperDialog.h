#pragma once
// The missions and daily-reward dialogs share one look: a dark shade, the paper panel and a
// title on its band.

#include "game/core/DialogLayer.h"

namespace game {

class PaperDialog : public DialogLayer {
  protected:
    PaperDialog() = default;

    /// The shade, the panel _bg and the title picture on its band.
    void buildFrame(const char* title);
};

} // namespace game
