#include "common/Modules.h"

void generateSounds(AssetSink&) {}
