#include "common/Modules.h"

void generateRunArt(AssetSink&) {}
