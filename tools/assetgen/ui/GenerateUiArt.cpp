#include "common/Modules.h"

void generateUiArt(AssetSink&) {}
