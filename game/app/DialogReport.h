#pragma once
// The open dialogs as the state dumps show them.

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace game {

/// Every dialog under root, outermost first (a dialog before the dialogs it opened, siblings in
/// drawing order), each as {"name": class name} plus "kind" where the dialog has one.
nlohmann::json reportDialogs(const engine::Node* root);

} // namespace game
