#include "common/Modules.h"

void generateMaps(AssetSink&) {}
