#pragma once
#include <functional>
#include <string>

#include "engine/assets/ArmatureData.h"

namespace engine {

class Armature;

// What happened to an armature's animation.
enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays an armature's named animations: one at a time, looping as its file says, with a
// callback for start, complete (non-looping ones) and loop complete (each pass of a looping one).
class ArmatureAnimation {
  public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

    explicit ArmatureAnimation(Armature& owner) : _owner(owner) {}

    // Starts the named animation from its first frame (an unknown name logs once and stops).
    void play(const std::string& name);
    // Starts the animation at that position in the file (out of range: logs once and stops).
    void playWithIndex(int index);
    // Stops; the bones keep the pose they have.
    void stop();
    // Pauses and resumes without losing the place.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPlaying() const { return _playing && !_paused; }
    bool isComplete() const { return _complete; }
    // Name of the animation playing (or last played).
    const std::string& getCurrentMovementID() const { return _currentName; }
    // Frame reached in the current animation (fractional).
    float getCurrentFrame() const { return _frame; }
    // Multiplies the file's frame rate.
    void setSpeedScale(float scale) { _speedScale = scale > 0.0f ? scale : 0.0f; }
    float getSpeedScale() const { return _speedScale; }
    void setMovementEventCallFunc(const MovementEventCallback& callback) { _callback = callback; }

    // Advances by dt seconds (the armature's update calls it).
    void update(float dt);

  private:
    void emit(MovementEventType type);

    Armature& _owner;
    const ArmatureAnimationData* _current = nullptr;
    std::string _currentName;
    float _frame = 0.0f;
    float _speedScale = 1.0f;
    bool _playing = false;
    bool _paused = false;
    bool _complete = false;
    unsigned _playSerial = 0; // tells a callback's play() apart from the pass that called it
    MovementEventCallback _callback;
};

} // namespace engine
