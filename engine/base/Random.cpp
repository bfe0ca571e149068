#include "engine/base/Random.h"

#include <cmath>
#include <cstdlib>

namespace engine {

float random01() {
    const double value = static_cast<double>(std::rand()) / 2147483648.0;
    const float result = static_cast<float>(value);
    // The largest rand() values round up to 1.0f in float; keep the half-open promise.
    return result < 1.0f ? result : std::nextafter(1.0f, 0.0f);
}

void seedRandom(unsigned seed) {
    std::srand(seed);
}

} // namespace engine
