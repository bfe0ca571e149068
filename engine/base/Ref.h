#pragma once
#include <new>
#include <utility>

namespace engine {

// Intrusive reference count shared by every engine object. A new object starts with a
// count of one owned by whoever created it; create() hands that one to the autorelease pool.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Adds one owner.
    void retain() { ++_referenceCount; }
    // Drops one owner; the last one deletes the object.
    void release() {
        if (_referenceCount > 1) {
            --_referenceCount;
        } else {
            releaseLast();
        }
    }
    // Hands one owner to the autorelease pool, which drops it at the end of the frame.
    Ref* autorelease();
    // Number of owners right now (the pool counts as one while it holds the object).
    unsigned getReferenceCount() const { return _referenceCount; }

    // Objects alive in this process; tests compare it before and after a scene.
    static long liveObjectCount();

  protected:
    Ref();
    virtual ~Ref();

  private:
    // The slow path of release(): deletes, or reports a release with no owner left.
    void releaseLast();

    unsigned _referenceCount = 1;
};

// The create() convention: allocate without throwing, init(args...), autorelease; null if
// allocation or init fails. T's default constructor and init must be reachable from here
// (public, or befriend this function).
template <typename T, typename... Args> T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object == nullptr) {
        return nullptr;
    }
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
