#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
long g_liveObjects = 0;
}

Ref::Ref() {
    ++g_liveObjects;
}

Ref::~Ref() {
    --g_liveObjects;
}

void Ref::releaseLast() {
    if (_referenceCount == 0) {
        // Releasing a dead object would be a double free; say so instead of crashing later.
        log(LogLevel::Error, "Ref: release of an object with no owners");
        return;
    }
    _referenceCount = 0;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

long Ref::liveObjectCount() {
    return g_liveObjects;
}

} // namespace engine
