#pragma once
#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of input listeners. A listener belongs to one node: it hears events only while that
// node is active (in the running scene and not paused), and it is ordered by the node's
// place in drawing order (drawn later = asked first).
class EventListener : public Ref {
  public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

    Type getType() const { return _type; }
    Node* getNode() const { return _node; }
    // A disabled listener hears nothing but keeps its place.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // True between registration and removal.
    bool isRegistered() const { return _registered; }

  protected:
    explicit EventListener(Type type) : _type(type) {}

  private:
    friend class EventDispatcher;
    Type _type;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _registered = false;
    std::uint64_t _addedOrder = 0;
};

} // namespace engine
