/*
 * Writes three armatures in turn through the sink it is given.
 */
#include "common/Modules.h"
#include "run/BossArmatures.h"

void generateArmatures(AssetSink& sink) {
    writeJijiaArmature(sink);
    writeZBossArmature(sink);
    writeXBossArmature(sink);
}
