#pragma once

namespace engine {

class Node;

// What a listener callback learns about the dispatch it is part of.
class Event {
  public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    // The node of the listener being called.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }
    // Listeners below this one are not asked about this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

  private:
    Type _type;
    Node* _currentTarget = nullptr;
    bool _stopped = false;
};

} // namespace engine
