#include "framework/core/CvsQuery.h"

#include "engine/base/Reflect.h"
#include "framework/core/BaseConfig.h"

#include <charconv>
#include <unordered_set>

namespace Quillon {
namespace {
// Lines end at a line feed, a carriage return before it dropped; a last line feed starts no further line.
class Lines {
public:
    explicit Lines(std::string_view text) : _text(text) {}
    bool Next(std::string_view& line) {
        if (_at >= _text.size()) return false;
        size_t end = std::min(_text.find('\n', _at), _text.size());
        line = _text.substr(_at, end - _at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        _at = end + 1;
        return true;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t end = line.find('\t', start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::optional<int64_t> ReadVersion(std::string_view text) {
    if (text.find('.') != std::string_view::npos) return VersionNumber(text);
    int64_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}
} // namespace

CvsQuery::CvsQuery(std::string asset, std::string text) : Asset(std::move(asset)), _text(std::move(text)) {
    ParseHeader();
}

void CvsQuery::ParseHeader() {
    Name.clear();
    Variant.clear();
    IsChild = false;
    Parent.clear();
    Version = 1000000;
    Fields.clear();
    Headers.clear();
    _columns.clear();
    StartLine = 0;
    IsValid = false;

    std::string_view file = Asset;
    file = file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1);
    size_t mark = file.rfind("__");
    Name = std::string(file.substr(0, mark));
    if (mark != std::string_view::npos) Variant = std::string(file.substr(mark + 2));

    Lines lines(_text);
    std::string_view line;
    bool found = false;
    while (lines.Next(line)) {
        ++StartLine;
        if (StartsWith(line, "//")) continue;
        if (!StartsWith(line, "#")) {
            found = true;
            break;
        }
        size_t equals = line.find('=');
        Fields.insert_or_assign(std::string(line.substr(1, equals - 1)), equals == std::string_view::npos
                                                                             ? std::string()
                                                                             : std::string(line.substr(equals + 1)));
    }
    Parent = Name;
    if (auto it = Fields.find("Child"); it != Fields.end()) {
        IsChild = true;
        if (!reflect_detail::Trim(it->second).empty()) Parent = std::string(reflect_detail::Trim(it->second));
    }
    if (Assert(!found || line.empty(), "Error")) return;

    if (auto it = Fields.find("ChangeVersion"); it != Fields.end()) {
        auto version = ReadVersion(it->second);
        if (Assert(!version, "Error")) return;
        Version = *version;
    }
    Headers = Cells(line);
    for (size_t i = 0; i < Headers.size(); ++i)
        _columns.insert_or_assign(Headers[i], i);
    IsValid = true;
}

void CvsQuery::Load() {
    if (_loaded) return;
    _loaded = true;
    Rows.clear();
    if (!IsValid) return;
    Lines lines(_text);
    std::string_view line;
    for (int skipped = 0; skipped < StartLine && lines.Next(line); ++skipped) {
    }
    std::unordered_set<std::string> seen;
    while (lines.Next(line)) {
        auto cells = Cells(line);
        if (!seen.insert(cells.front()).second) continue;
        Rows.push_back(std::move(cells));
    }
}

} // namespace Quillon
