#pragma once

namespace engine {

// rand() divided by 2^31: a value in [0, 1). The game draws every random number this way,
// so runs repeat exactly under the same seed.
float random01();
// Seeds the C library generator behind random01().
void seedRandom(unsigned seed);

} // namespace engine
