#pragma once
// Buttons the way every screen and dialog makes them: two sprites of one picture, the pressed
// one tinted, the button sound played around the handler, and whole button groups from tables.

#include <functional>
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

namespace game {

/// When the button sound plays: before the handler acts, after it (buttons that open a
/// dialog or claim a reward), or not at all because the handler decides itself.
enum class ButtonSound { First, Last, ByHandler };

/// The tint of a pressed button unless a screen asks for another.
inline constexpr engine::Color3B kPressedTint{100, 100, 100};
/// The sound every button makes.
inline constexpr const char* kButtonSound = "sound/button.mp3";

/// A button showing picture, pressedTint while held; pressing it calls handler with the button.
engine::MenuItemSprite* createImageButton(const std::string& picture,
                                          std::function<void(engine::Ref*)> handler,
                                          ButtonSound sound = ButtonSound::First,
                                          const engine::Color3B& pressedTint = kPressedTint);

/// One button of a screen's table: its picture, its position in the menu's parent, its
/// handler, and optionally where the screen keeps the made button.
template <class Screen> struct ButtonRow {
    const char* picture;
    engine::Vec2 position;
    void (Screen::*handler)(engine::Ref* sender);
    ButtonSound sound = ButtonSound::First;
    engine::MenuItemSprite* Screen::*slot = nullptr;
    engine::Color3B pressedTint = kPressedTint;
};

/// A menu at (0, 0) holding one button per row, in the rows' order, each calling its handler
/// on screen, which is kept alive while the handler runs. The caller adds the menu where it belongs.
template <class Screen>
engine::Menu* createButtonMenu(Screen* screen, std::span<const ButtonRow<Screen>> rows) {
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) {
        return nullptr;
    }
    menu->setPosition(0.0f, 0.0f);
    for (const ButtonRow<Screen>& row : rows) {
        auto handler = row.handler;
        engine::MenuItemSprite* button = createImageButton(
            row.picture,
            [screen, handler](engine::Ref* sender) {
                // A handler that reports usually has its screen removed by the listener; the
                // screen stays alive until the handler has returned, so nothing it does after
                // reporting can touch a freed screen.
                const engine::RefPtr<Screen> keepAlive(screen);
                (screen->*handler)(sender);
            },
            row.sound, row.pressedTint);
        if (button == nullptr) {
            continue;
        }
        button->setPosition(row.position);
        menu->addItem(button);
        if (row.slot != nullptr) {
            screen->*row.slot = button;
        }
    }
    return menu;
}

/// The same from a screen's constexpr table.
template <class Screen, std::size_t N>
engine::Menu* createButtonMenu(Screen* screen, const ButtonRow<Screen> (&rows)[N]) {
    return createButtonMenu(screen, std::span<const ButtonRow<Screen>>(rows));
}

} // namespace game
