#include "ui/UiFamilies.h"

namespace ui {

void drawShopArt(AssetSink&) {}

}  // namespace ui
