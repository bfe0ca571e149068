#include "common/Modules.h"

void generateParticles(AssetSink&) {}
