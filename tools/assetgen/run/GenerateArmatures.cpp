#include "common/Modules.h"

void generateArmatures(AssetSink&) {}
