// The garage's eye blinks: frame 1 open, 2 half shut, 3 shut, each the portrait's full size so the
// garage can lay it over the portrait at its lower left corner.
#include "common/SheetBuilder.h"
#include "run/HeroPortrait.h"
#include "run/RunArtFamilies.h"

#include <string>

void writeEyeBlinkSheet(AssetSink& sink) {
    constexpr double kLids[] = {0.0, 0.55, 1.0};
    SheetBuilder sheet;
    for (int hero = 1; hero <= 3; ++hero) {
        for (int f = 1; f <= 3; ++f) {
            Canvas c(kHeroPortraitWidth, kHeroPortraitHeight);
            drawHeroPortraitEyes(c, hero, kLids[f - 1]);
            sheet.add("heroEye" + std::to_string(hero) + "_" + std::to_string(f) + ".png", std::move(c));
        }
    }
    sheet.write(sink, "zhuangbei/heroEyeF.plist", "zhuangbei/heroEyeF.png");
}
