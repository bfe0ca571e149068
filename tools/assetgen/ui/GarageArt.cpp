#include "ui/UiFamilies.h"

namespace ui {

void drawGarageArt(AssetSink&) {}

}  // namespace ui
