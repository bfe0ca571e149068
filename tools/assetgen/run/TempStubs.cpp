#include "run/RunArtFamilies.h"
void writeHeroExtras(AssetSink&) {}
void writeCars(AssetSink&) {}
void writeObstacles(AssetSink&) {}
void writeAnimals(AssetSink&) {}
void writeCityBackground(AssetSink&) {}
void writeBeachBackground(AssetSink&) {}
void writeSnowBackground(AssetSink&) {}
void writeBonusScenery(AssetSink&) {}
void writeEffectSheets(AssetSink&) {}
void writeBossSheets(AssetSink&) {}
