/*
 * Draws the art families from two lists, one on a new thread and one on the calling thread, then
 * checks the frame names across the finished sheets. Both threads share one sink.
 */
#include "common/Modules.h"
#include "run/FrameNameCheck.h"
#include "run/RunArtFamilies.h"

#include <thread>
#include <vector>

// The families are independent, so they are drawn on two threads: the generation runs at every
// clean build and must stay quick on a two-core machine.
void generateRunArt(AssetSink& sink) {
    using Family = void (*)(AssetSink&);
    // The order holds only within a list, so a family must not depend on output from the other
    // one.
    const Family first[] = {writeHeroSheets,   writeHeroExtras, writeEyeBlinkSheet,
                            writeCars,         writeObstacles,  writeObstacleCreatures,
                            writeHazardSheets, writeAnimals,    writePickups};
    const Family second[] = {writeCityBackground, writeBeachBackground, writeSnowBackground,
                             writeBonusScenery,   writeEffectSheets,    writeBossSheets};
    std::thread other([&sink, &second] {
        for (Family f : second)
            f(sink);
    });
    for (Family f : first)
        f(sink);
    // The check reads sheets that the second list writes, so it has to wait for that thread.
    other.join();
    // A new sheet is checked only once its plist is added here.
    checkFrameNamesUnique(sink, {"hero/hero1F.plist", "hero/hero2F.plist", "hero/hero3F.plist",
                                 "hero/liaojiF.plist", "hero/ccGF.plist", "hero/bulMakeF.plist",
                                 "hero/heroBulDieF.plist", "zhuangbei/heroEyeF.plist", "car/carQi.plist",
                                 "map/rockDian.plist", "map/spitieF.plist", "effect/boomF.plist",
                                 "effect/huojianF.plist", "boss/bossBulF.plist", "boss/boss1_zm.plist",
                                 "boss/bossBoomF.plist"});
}
