#pragma once
// The three bosses' skeletal armatures, one source file each.
#include "common/AssetSink.h"

void writeJijiaArmature(AssetSink& sink); // level 2: the city's walking mech
void writeZBossArmature(AssetSink& sink); // level 5: the beach's pirate octopus
void writeXBossArmature(AssetSink& sink); // level 9: the snow's yeti
