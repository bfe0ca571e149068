#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen: content size is the design size, placed by its lower-left corner.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
};

} // namespace engine
