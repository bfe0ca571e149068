/*
 * Feeds fuzzer bytes to the armature reader and, when they parse, registers the result, creates an
 * armature by its parsed name, then plays, updates and draws its animations in turn. Rejected
 * input returns before the armature manager is touched, so it needs no reset. Accepted input ends
 * with the reset, which keeps its registration from reaching the next run.
 */
#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/ArmatureReader.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Armature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ArmatureData out;
    if (!engine::ArmatureReader::parse(reinterpret_cast<const char*>(data), size, "boss/fuzz.ExportJson",
                                       out)) {
        return 0;
    }
    // An accepted file must also build and play: every animation, past its end, with events.
    engine::ArmatureDataManager::getInstance()->addArmatureData(out);
    engine::Armature* armature = engine::Armature::create(out.name);
    int events = 0;
    armature->getAnimation()->setMovementEventCallFunc(
        [&events](engine::Armature*, engine::MovementEventType, const std::string&) { ++events; });
    engine::DrawList list;
    for (const engine::ArmatureAnimationData& animation : out.animations) {
        armature->getAnimation()->play(animation.name);
        // Six steps of 0.5 s give an animation three seconds of playing time.
        for (int frame = 0; frame < 6; ++frame)
            armature->update(0.5f);
        list.clear();
        armature->visit(list, engine::AffineTransform::IDENTITY);
    }
    resetEngineQuietly();
    return 0;
}
