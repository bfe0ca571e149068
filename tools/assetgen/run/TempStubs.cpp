/*
 * Gives these seven picture families empty bodies, so calling them writes nothing to the sink.
 */
#include "run/RunArtFamilies.h"
void writeHeroExtras(AssetSink&) {}
void writeCityBackground(AssetSink&) {}
void writeBeachBackground(AssetSink&) {}
void writeSnowBackground(AssetSink&) {}
void writeBonusScenery(AssetSink&) {}
void writeEffectSheets(AssetSink&) {}
void writeBossSheets(AssetSink&) {}
