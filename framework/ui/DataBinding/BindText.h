#pragma once
// Localises a label and fills it from its view's values. The label's text, as it is on first use, is the template:
// a localisation key, which may hold placeholders "{{key}}" or "{{key:format}}". Every text label inside a view gets
// one when the view is opened.
//
//     <Text Value="{{coins:N0}} coins"/>      shows "12,345 coins" once the view's "coins" is 12345
//
// A placeholder whose key has no value shows the key itself; one with a format (and exactly one colon) writes a
// number through the formatter; anything else writes the value's plain text.
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/DataBinding/IBindable.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Text;

namespace Quillon::UI {

class BindText final : public Component, public IBindable {
public:
    // The value's text in a number format; empty when it cannot write that value in that format.
    using Formatter = std::function<std::optional<std::string>(const std::any& value, std::string_view format)>;
    // The game puts its own number formatter here; without one, formats are not applied.
    static void SetFormatter(Formatter formatter);
    // The plain text of a value: texts, numbers and truth values; empty for anything else.
    static std::string PlainText(const std::any& value);

    std::optional<std::vector<std::string>> Keys() override;
    void Bind(DataContext& context) override;
    // The localised template, filled when it has placeholders and one of their keys has a value.
    void Localize(DataContext& context);

    const std::string& OriginalText();

private:
    struct Placeholder {
        size_t begin = 0, end = 0;
        std::string key;
        std::optional<std::string> format;
    };
    void EnsureTemplate();
    static std::vector<Placeholder> FindPlaceholders(std::string_view text);
    bool AnyKeyPresent(const DataContext& context) const;
    std::string Filled(const DataContext& context) const;
    void Show(const std::string& text);

    Ref<Text> _text;
    std::string _originalText;
    std::vector<Placeholder> _placeholders;
    bool _captured = false;
};
BOOST_DESCRIBE_STRUCT(BindText, (Component), ())

} // namespace Quillon::UI
