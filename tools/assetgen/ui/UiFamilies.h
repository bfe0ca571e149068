#pragma once
// One function per family of menu, dialog and HUD pictures; GenerateUiArt runs them all.
#include "common/AssetSink.h"

namespace ui {

void drawDigitStrips(AssetSink& sink); // all/lab_gold, all/lab_1, lev/labNum, renwu/rwNumLab, jiesuan/labFen*
void drawLoadingArt(AssetSink& sink);  // loading/, game/loading.png
void drawHudArt(AssetSink& sink);      // game/ buttons, bars, counters, pads, dust puff
void drawRunBanners(AssetSink& sink);  // game/ banners, warnings, boss bars, finish sign, pause buttons
void drawMenuArt(AssetSink& sink);     // all/ backgrounds, top bar, boat; lev/ mode buttons
void drawLevelSelectArt(AssetSink& sink); // lev/ level buttons, path, stars, lock, goal pictures
void drawMissionArt(AssetSink& sink);     // renwu/ missions and daily reward dialogs
void drawGarageArt(AssetSink& sink);      // zhuangbei/ heroes, cars, info panel, buttons
void drawResultsArt(AssetSink& sink);     // jiesuan/ results panel
void drawShopArt(AssetSink& sink);        // shop/ offer dialog, paytxt/ cost figures

} // namespace ui
