#pragma once
// A lenient float reading and the path of a node.
#include <optional>
#include <string>
#include <string_view>

class Node;

class MiscExtensions {
public:
    // Takes "," as the decimal point too: "2,5" reads 2.5. Empty when the text is not a number.
    static std::optional<float> ParseFloat(std::string_view value);
    // "/Root/Panel/Button".
    static std::string GetSceneObjectPath(const Node& obj);
};
