#include "framework/ui/DataBinding/BindText.h"

#include "engine/ui/Text.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/ui/DataBinding/DataContext.h"

#include <fmt/format.h>

#include <cstdint>
#include <regex>

namespace Quillon::UI {

static const component_detail::Registrar<BindText> s_register_BindText{"BindText"};

namespace {
BindText::Formatter& FormatterSlot() {
    static BindText::Formatter formatter;
    return formatter;
}

std::string Localised(const std::string& key) {
    if (auto* localization = LocalizationSystem::Instance()) return localization->GetText(key);
    return key;
}
} // namespace

void BindText::SetFormatter(Formatter formatter) { FormatterSlot() = std::move(formatter); }

std::string BindText::PlainText(const std::any& value) {
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&value)) return fmt::format("{}", *i);
    if (auto* l = std::any_cast<int64_t>(&value)) return fmt::format("{}", *l);
    if (auto* f = std::any_cast<float>(&value)) return fmt::format("{}", *f);
    if (auto* d = std::any_cast<double>(&value)) return fmt::format("{}", *d);
    return {};
}

const std::string& BindText::OriginalText() {
    EnsureTemplate();
    return _originalText;
}

void BindText::EnsureTemplate() {
    if (_captured) return;
    _captured = true;
    _text = Ref<Text>(Get<Text>());
    _originalText = _text ? _text->Value : std::string();
    _placeholders = FindPlaceholders(_originalText);
}

std::vector<BindText::Placeholder> BindText::FindPlaceholders(std::string_view text) {
    static const std::regex pattern(R"(\{\{[^}]*\}\})");
    std::vector<Placeholder> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), pattern); it != std::sregex_iterator(); ++it) {
        Placeholder p;
        p.begin = static_cast<size_t>(it->position());
        p.end = p.begin + static_cast<size_t>(it->length());
        std::string inner = copy.substr(p.begin + 2, p.end - p.begin - 4);
        // Every colon splits, so "{{t:hh:mm}}" has three parts and no format.
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t colon; (colon = inner.find(':', start)) != std::string::npos; start = colon + 1)
            parts.push_back(inner.substr(start, colon - start));
        parts.push_back(inner.substr(start));
        p.key = parts[0];
        if (parts.size() == 2) p.format = parts[1];
        found.push_back(std::move(p));
    }
    return found;
}

std::optional<std::vector<std::string>> BindText::Keys() {
    EnsureTemplate();
    std::vector<std::string> keys;
    for (const Placeholder& p : _placeholders)
        keys.push_back(p.key);
    return keys;
}

bool BindText::AnyKeyPresent(const DataContext& context) const {
    for (const Placeholder& p : _placeholders)
        if (context.ContainsKey(p.key)) return true;
    return false;
}

std::string BindText::Filled(const DataContext& context) const {
    // The placeholders are found again in the localised text, which may place them differently from the key.
    const std::string localised = Localised(_originalText);
    std::string out;
    size_t at = 0;
    for (const Placeholder& p : FindPlaceholders(localised)) {
        out.append(localised, at, p.begin - at);
        at = p.end;
        const std::any* value = context.Find(p.key);
        if (!value) {
            out += p.key;
            continue;
        }
        std::optional<std::string> written;
        if (p.format && FormatterSlot()) written = FormatterSlot()(*value, *p.format);
        out += written ? *written : PlainText(*value);
    }
    out.append(localised, at);
    return out;
}

void BindText::Show(const std::string& text) {
    if (_text) _text->Value = text;
}

void BindText::Localize(DataContext& context) {
    EnsureTemplate();
    if (_placeholders.empty()) return Show(Localised(_originalText));
    if (AnyKeyPresent(context)) Show(Filled(context));
}

void BindText::Bind(DataContext& context) {
    EnsureTemplate();
    if (!_placeholders.empty() && AnyKeyPresent(context)) Show(Filled(context));
}

} // namespace Quillon::UI
