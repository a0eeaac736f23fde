#pragma once
// A component that shows a value of its context: a text, a picture, a colour, a slider, a bar, a visibility, an
// animation or a list of rows. It is bound whenever a key it names (or any key, for one that names none) is written.
#include <optional>
#include <string>
#include <vector>

namespace Quillon::UI {

class DataContext;

class IBindable {
public:
    virtual ~IBindable() = default;
    // The one key it shows; none for a text, which follows the keys of its placeholders.
    virtual std::optional<std::string> Key() { return std::nullopt; }
    virtual std::optional<std::vector<std::string>> Keys() { return std::nullopt; }
    virtual void Bind(DataContext& context) = 0;
};

} // namespace Quillon::UI
