#include "game/screens/LLev.h"

namespace game {

LLev* LLev::createTun() {
    return assemble<LLev>(TouchSwitch::Off);
}

LLev* LLev::create() {
    return engine::createAutoreleased<LLev>();
}

} // namespace game
