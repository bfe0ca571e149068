/*
 * Puts the target at a stored point on update, whatever the progress value; init returns false for
 * a non-finite point.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
    _position = position;
    return position.isFinite();
}

void Place::update(float) {
    if (_target != nullptr)
        _target->setPosition(_position);
}

} // namespace engine
