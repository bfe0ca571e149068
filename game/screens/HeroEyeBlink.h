#pragma once
// The garage's heroes 1 and 2 blink now and then; hero 3 wears goggles.

namespace engine {
class Node;
}

namespace game {

/// Lays the blinking eyes of hero heroId over its picture (nothing for heroes without them).
void addEyeBlink(engine::Node* heroPicture, int heroId);

} // namespace game
