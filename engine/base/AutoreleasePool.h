#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one owner of every autoreleased object until the end of the frame, so a freshly
// created object survives until someone retains it or the frame ends.
class AutoreleasePool {
  public:
    // The process-wide pool.
    static AutoreleasePool& getInstance();

    // Takes over one owner of the object.
    void addObject(Ref* object);
    // Releases every held object; objects autoreleased while draining are released too.
    void clear();
    // Number of owners currently held.
    std::size_t size() const { return _objects.size(); }
    // True if the pool holds at least one owner of the object.
    bool contains(const Ref* object) const;

  private:
    std::vector<Ref*> _objects;
};

} // namespace engine
