#include "game/screens/LMuShi.h"

namespace game {

LMuShi* LMuShi::createTun() {
    return assemble<LMuShi>(TouchSwitch::Off);
}

LMuShi* LMuShi::create() {
    return engine::createAutoreleased<LMuShi>();
}

void LMuShi::showLShop(int) {}

} // namespace game
