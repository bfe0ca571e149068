#pragma once
#include "engine/scene/Node.h"

namespace enginetest {

// A node that says when it is freed, so tests can check the moment.
class Watched : public engine::Node {
  public:
    static Watched* create(bool* freed) {
        auto* node = engine::createAutoreleased<Watched>();
        node->_freed = freed;
        return node;
    }
    ~Watched() override { *_freed = true; }

  private:
    bool* _freed = nullptr;
};

} // namespace enginetest
