#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed, like the director: objects still pooled at exit stay reachable
    // instead of being released while other statics are already gone.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object != nullptr) {
        _objects.push_back(object);
    }
}

void AutoreleasePool::clear() {
    // A destructor may autorelease new objects; swapping first keeps the loop on a stable list.
    while (!_objects.empty()) {
        std::vector<Ref*> draining;
        draining.swap(_objects);
        for (Ref* object : draining) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
