#include "ui/UiFamilies.h"

namespace ui {

void drawResultsArt(AssetSink&) {}

}  // namespace ui
