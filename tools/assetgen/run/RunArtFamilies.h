#pragma once
// The families of pictures the run art module writes; each lives in its own source file.
#include "common/AssetSink.h"

void writeHeroSheets(AssetSink& sink);        // hero/hero1F..hero3F
void writeHeroExtras(AssetSink& sink);        // wingman, dash glow, crates, seed, shot hits, life bar
void writeEyeBlinkSheet(AssetSink& sink);     // zhuangbei/heroEyeF
void writeCars(AssetSink& sink);              // car/: bodies, wheels, decorations, riders, exhaust
void writeObstacles(AssetSink& sink);         // map/: obstacles that are plain pictures
void writeObstacleCreatures(AssetSink& sink); // map/: snowball, crab, turtle, octopus
void writeHazardSheets(AssetSink& sink);      // map/: lightning and spirit sheets, missile, melon
void writeAnimals(AssetSink& sink);           // map/: animals
void writePickups(AssetSink& sink);           // map/: magnet and rush pickups
void writeCityBackground(AssetSink& sink);    // bg/bg_1_*
void writeBeachBackground(AssetSink& sink);   // bg/bg_2_*
void writeSnowBackground(AssetSink& sink);    // bg/bg_3_*
void writeBonusScenery(AssetSink& sink);      // bg/bg_jiangli*
void writeEffectSheets(AssetSink& sink);      // effect/boomF, effect/huojianF
void writeBossSheets(AssetSink& sink);        // boss/bossBulF, boss/boss1_zm, boss/bossBoomF
