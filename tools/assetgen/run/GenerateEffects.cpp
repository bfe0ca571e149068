/*
 * Writes nothing; the explosion sheets come from writeEffectSheets, called by generateRunArt.
 */
#include "common/Modules.h"

void generateEffects(AssetSink&) {}
