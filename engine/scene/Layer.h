#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A full-screen container: design-size content, placed by its lower-left corner, turning
// and scaling about its centre.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
};

} // namespace engine
