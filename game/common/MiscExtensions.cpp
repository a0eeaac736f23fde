/*
 * Reads loosely written number text as a float and spells a node's place in the tree as a path.
 */
#include "game/common/MiscExtensions.h"

#include "engine/scene/Node.h"
#include "framework/core/TextFormat.h"

#include <algorithm>

std::optional<float> MiscExtensions::ParseFloat(std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), ',', '.');
    return TextFormat::ParseFloat(text);
}

std::string MiscExtensions::GetSceneObjectPath(const Node& obj) {
    std::string path;
    // Climbs from the node to its root, so each name goes in front.
    for (const Node* node = &obj; node; node = node->Parent())
        path.insert(0, "/" + node->Name());
    return path;
}
