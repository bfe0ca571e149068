#include "engine/scene/ArmatureAnimation.h"

#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Armature.h"

namespace engine {

void ArmatureAnimation::play(const std::string& name) {
    const ArmatureData* data = _owner.getArmatureData();
    const ArmatureAnimationData* animation = data != nullptr ? data->findAnimation(name) : nullptr;
    ++_playSerial;
    _currentName = name;
    if (animation == nullptr) {
        static std::set<std::string> reported;
        if (reported.insert(_owner.getName() + "/" + name).second) {
            log(LogLevel::Error, "armature \"%s\": no animation \"%s\"", _owner.getName().c_str(),
                name.c_str());
        }
        _current = nullptr;
        _playing = false;
        return;
    }
    _current = animation;
    _frame = 0.0f;
    _playing = true;
    _paused = false;
    _complete = false;
    _owner.applyPose(*animation, 0.0f);
    emit(MovementEventType::START);
}

void ArmatureAnimation::playWithIndex(int index) {
    const ArmatureData* data = _owner.getArmatureData();
    if (data != nullptr && index >= 0 && static_cast<std::size_t>(index) < data->animations.size()) {
        play(data->animations[static_cast<std::size_t>(index)].name);
    } else {
        play("#" + std::to_string(index));
    }
}

void ArmatureAnimation::stop() {
    ++_playSerial;
    _playing = false;
}

void ArmatureAnimation::emit(MovementEventType type) {
    if (!_callback)
        return;
    // The callback may remove the armature from its screen; it lives until the call returns.
    const RefPtr<Armature> keepAlive(&_owner);
    const MovementEventCallback callback = _callback;
    const std::string name = _currentName;
    callback(&_owner, type, name);
}

void ArmatureAnimation::update(float dt) {
    if (!_playing || _paused || _current == nullptr || !(dt > 0.0f) || !std::isfinite(dt))
        return;
    const unsigned serial = _playSerial;
    const float length = static_cast<float>(_current->frameCount);
    _frame += dt * _current->frameRate * _speedScale;
    if (length <= 0.0f) {
        // Nothing to play: a one-shot completes at once, a loop just holds.
        _frame = 0.0f;
        if (!_current->loop) {
            _playing = false;
            _complete = true;
            emit(MovementEventType::COMPLETE);
        }
        return;
    }
    if (_frame < length) {
        _owner.applyPose(*_current, _frame);
        return;
    }
    if (!_current->loop) {
        _frame = length;
        _owner.applyPose(*_current, length);
        _playing = false;
        _complete = true;
        emit(MovementEventType::COMPLETE);
        return;
    }
    // Carry the overshoot into the next pass so long loops keep time. A long frame that ends
    // several passes reports each one, up to a bound, so a stalled game cannot spin here.
    constexpr int kMostPassesReported = 16;
    int reported = 0;
    while (_frame >= length) {
        if (reported == kMostPassesReported) {
            _frame = std::fmod(_frame, length);
            break;
        }
        _frame -= length;
        ++reported;
        emit(MovementEventType::LOOP_COMPLETE);
        if (serial != _playSerial)
            return; // the callback started or stopped something
    }
    _owner.applyPose(*_current, _frame);
}

} // namespace engine
