#pragma once
// The pulse that draws the eye to a button or a tip: a squash and stretch, then a rest.

namespace engine {
class Node;
}

namespace game {

/// Runs the pulse on node forever, around the scale s.
void runTxtAct(engine::Node* node, float s);

} // namespace game
