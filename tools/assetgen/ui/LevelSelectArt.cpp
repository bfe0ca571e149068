#include "ui/UiFamilies.h"

namespace ui {

void drawLevelSelectArt(AssetSink&) {}

}  // namespace ui
