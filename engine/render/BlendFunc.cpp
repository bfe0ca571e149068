/*
 * Checks the destination factor first, then the source; a one/zero pair, for example, ends up
 * Normal.
 */
#include "engine/render/BlendFunc.h"

namespace engine {

BlendMode blendModeFor(const BlendFunc& func) {
    if (func.dst == blend::ONE) {
        if (func.src == blend::ONE)
            return BlendMode::AddOne;
        if (func.src == blend::SRC_ALPHA)
            return BlendMode::AddAlpha;
    }
    return BlendMode::Normal;
}

} // namespace engine
