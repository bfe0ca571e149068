/*
 * Runs the ten families of interface art one after another, all of them writing their pictures
 * into one sink.
 */
#include "common/Modules.h"
#include "ui/UiFamilies.h"

void generateUiArt(AssetSink& sink) {
    ui::drawDigitStrips(sink);
    ui::drawLoadingArt(sink);
    ui::drawHudArt(sink);
    ui::drawRunBanners(sink);
    ui::drawMenuArt(sink);
    ui::drawLevelSelectArt(sink);
    ui::drawMissionArt(sink);
    ui::drawGarageArt(sink);
    ui::drawResultsArt(sink);
    ui::drawShopArt(sink);
}
