#pragma once
#include "engine/base/Vec2.h"

namespace engine {

// One finger on the screen, in design coordinates.
class Touch {
  public:
    Touch(int id, const Vec2& location)
        : _id(id), _location(location), _previous(location), _start(location) {}

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    // Movement since the previous event of this touch.
    Vec2 getDelta() const { return _location - _previous; }

    // Records a new location, keeping the last one as previous.
    void moveTo(const Vec2& location) {
        _previous = _location;
        _location = location;
    }

  private:
    int _id;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

} // namespace engine
