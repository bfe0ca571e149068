#pragma once
#include "common/AssetSink.h"

// Each module writes one family of assets. They run on separate threads, so a module keeps no
// shared mutable state and reports failures through the sink.
void generateUiArt(AssetSink& sink);  // menus, dialogs, buttons, digits, missions, results, HUD (ui/)
void generateRunArt(AssetSink& sink); // heroes, animals, obstacles, bosses, cars, backgrounds, sheets (run/)
void generateArmatures(AssetSink& sink); // the bosses' skeletal armatures (run/)
void generateParticles(AssetSink& sink); // particle effects (fx/)
void generateMaps(AssetSink& sink);   // TMX pieces from the level designs, checked by the validator (maps/)
void generateSounds(AssetSink& sink); // synthesised MP3 effects and music (sound/)
