#include "game/screens/LZhuangBei.h"

namespace game {

LZhuangBei* LZhuangBei::createTun() {
    return assemble<LZhuangBei>(TouchSwitch::Off);
}

LZhuangBei* LZhuangBei::create() {
    return engine::createAutoreleased<LZhuangBei>();
}

} // namespace game
