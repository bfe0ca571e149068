#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "engine/assets/ParticleData.h"
#include "engine/assets/PlistReader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ValueMap out;
    if (!engine::PlistReader::parse(reinterpret_cast<const char*>(data), size, "fuzz.plist", out))
        return 0;

    // Both readers of property lists take what the parser gives: the sheet reader ...
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(
        out, engine::TextureCache::getInstance()->getPlaceholder(), "fuzz.plist");
    // ... and the particle reader, whose system then runs and draws a few frames.
    engine::ParticleData particles;
    if (engine::ParticleData::fromDictionary(out, "effect/fuzz.plist", particles)) {
        engine::ParticleSystem* system = engine::ParticleSystem::createWithData(particles);
        engine::DrawList list;
        for (int frame = 0; frame < 8; ++frame) {
            system->update(0.25f);
            list.clear();
            system->visit(list, engine::AffineTransform::IDENTITY);
        }
    }
    resetEngineQuietly();
    return 0;
}
