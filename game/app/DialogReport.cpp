/*
 * Walks a node tree depth first and collects its dialogs into a JSON array.
 */
#include "game/app/DialogReport.h"

#include "engine/scene/Node.h"
#include "game/core/DialogLayer.h"

namespace game {

namespace {

void collectDialogs(const engine::Node* node, nlohmann::json& out) {
    for (const engine::Node* child : node->getChildren()) {
        if (const auto* dialog = dynamic_cast<const DialogLayer*>(child)) {
            nlohmann::json entry = {{"name", dialog->dumpName()}};
            // Here -1 stands for no kind, and the key is left out.
            if (dialog->dumpKind() != -1)
                entry["kind"] = dialog->dumpKind();
            out.push_back(std::move(entry));
        }
        collectDialogs(child, out);
    }
}

} // namespace

nlohmann::json reportDialogs(const engine::Node* root) {
    // Made an array explicitly, so a null root or a tree without dialogs gives an empty array and
    // not JSON null.
    nlohmann::json dialogs = nlohmann::json::array();
    if (root != nullptr)
        collectDialogs(root, dialogs);
    return dialogs;
}

} // namespace game
