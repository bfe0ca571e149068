#include "ui/UiFamilies.h"

namespace ui {

void drawMissionArt(AssetSink&) {}

}  // namespace ui
