#include "game/core/ImageButton.h"

#include "engine/scene/Sprite.h"
#include "game/core/AppManager.h"

namespace game {

engine::MenuItemSprite* createImageButton(const std::string& picture,
                                          std::function<void(engine::Ref*)> handler, ButtonSound sound,
                                          const engine::Color3B& pressedTint) {
    engine::Sprite* normal = engine::Sprite::create(picture);
    engine::Sprite* pressed = engine::Sprite::create(picture);
    if (normal == nullptr || pressed == nullptr) {
        return nullptr;
    }
    pressed->setColor(pressedTint);
    return engine::MenuItemSprite::create(
        normal, pressed, [handler = std::move(handler), sound](engine::Ref* sender) {
            // A handler may remove the screen, and with it this button; keep what the sound
            // needs on the stack so nothing of the button is read after the handler.
            const ButtonSound when = sound;
            if (when == ButtonSound::First) {
                AppManager::sharedInstance()->playSound(kButtonSound, false);
            }
            const std::function<void(engine::Ref*)> act = handler;
            if (act) {
                act(sender);
            }
            if (when == ButtonSound::Last) {
                AppManager::sharedInstance()->playSound(kButtonSound, false);
            }
        });
}

} // namespace game
