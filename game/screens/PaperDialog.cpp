/*
 * Builds the common frame of the paper dialogs from back to front.
 */
#include "game/screens/PaperDialog.h"

#include "game/screens/AddSprite.h"

namespace game {

namespace {

constexpr std::uint8_t kShadeAlpha = 220;

} // namespace

void PaperDialog::buildFrame(const char* title) {
    addShade(kShadeAlpha);
    // The panel must exist before the title and its band, which are its children; without it only
    // the shade remains.
    if (addPanel("renwu/bg.png") == nullptr) {
        return;
    }
    addSprite(_bg, "renwu/titleBg.png", {291.0f, 315.0f});
    addSprite(_bg, title, {295.0f, 296.0f});
}

} // namespace game
