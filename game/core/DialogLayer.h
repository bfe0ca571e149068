#pragma once
// A dialog: a layer its opener adds on top of itself, which takes every touch while shown,
// drops its panel in from above the screen, and reports the button pressed to the opener.

#include <cstdint>
#include <string>

#include "engine/runtime/DesignSize.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/core/EventSender.h"
#include "game/core/TouchLayer.h"

namespace game {

/// Where an opener puts a dialog unless it says otherwise.
inline constexpr int kDialogZ = 99;
/// Where a dialog's own menu sits inside its panel.
inline constexpr int kDialogMenuZ = 9;

class DialogLayer : public TouchLayer, public EventSender {
  public:
    /// The dialog's class name as the state dumps report it.
    virtual const char* dumpName() const = 0;
    /// The dialog's kind for the state dumps, or -1 when it has none.
    virtual int dumpKind() const { return -1; }

    /// Drops the panel in: one jump to the screen centre over dropSeconds(), then runOutOver.
    void runOut() override;

  protected:
    DialogLayer() = default;

    /// How long the panel's drop-in lasts.
    virtual float dropSeconds() const { return 0.5f; }

    /// Claims every touch that reaches the dialog, so nothing beneath reacts; the dialog's
    /// buttons lie above it and still get theirs.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    /// The black full-screen shade behind the dialog, at z -1, with the given alpha.
    engine::LayerColor* addShade(std::uint8_t alpha);
    /// The panel _bg, centred at x and waiting just above the top edge of the screen.
    engine::Sprite* addPanel(const std::string& picture, float x = engine::kDesignWidth / 2);

    engine::Sprite* _bg = nullptr; // the panel; the dialog's widgets are its children
};

/// The opener's side of showing a dialog: adds it at z, starts its entry and wires opener's
/// handler as its listener. Returns the dialog (null stays null).
template <class Opener, class Dialog>
Dialog* openDialog(Opener* opener, Dialog* dialog,
                   void (Opener::*handler)(const IEventListener::Event&, const IEventListener::EventResult*),
                   int z = kDialogZ) {
    if (dialog == nullptr) {
        return nullptr;
    }
    opener->addChild(dialog, z);
    dialog->runOut();
    dialog->setEventListener(opener, handler);
    return dialog;
}

/// The first step of every dialog handler: takes the sending dialog off the screen.
void closeDialog(const IEventListener::Event& event);

} // namespace game
