#pragma once
#include <cstddef>
#include <utility>

namespace engine {

// A handle that keeps one owner of a Ref-derived object for as long as it holds it.
template <typename T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains the object (if any).
    RefPtr(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(_object, std::exchange(other._object, nullptr));
            if (old)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    // Holds another object (retained first, so resetting to the same object is safe).
    void reset(T* object = nullptr) {
        if (object)
            object->retain();
        T* old = std::exchange(_object, object);
        if (old)
            old->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator==(const T* object) const { return _object == object; }

  private:
    T* _object = nullptr;
};

} // namespace engine
