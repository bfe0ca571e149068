#include "engine/runtime/ResetAll.h"

#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"

namespace engine {

void resetAll() {
    // The scene goes first, while the services, the caches and the log still answer: nodes
    // may stop music or write a log line as they leave.
    Director::getInstance()->reset();
    StateProbe::clearAll();
    ArmatureDataManager::getInstance()->removeAll();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance().clear();
    Services::reset();
    FileUtils::getInstance()->setAssetRoot(".");
    resetLogSink();
    // The C library starts every process as if seeded with 1.
    seedRandom(1);
}

} // namespace engine
