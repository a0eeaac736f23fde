/*
 * Splits a tab-separated sheet into a checked head and, on demand, its rows. The constructor
 * parses the head, which settles the column positions and StartLine, the count of lines before the
 * first row. Load later walks the same text from the top, passes over that many lines and keeps
 * the rest as cells, so it depends on the head having been parsed. A head that fails a check
 * leaves IsValid false, and Load then yields no rows.
 */
#include "framework/core/CvsQuery.h"

#include "engine/base/Reflect.h"
#include "framework/core/BaseConfig.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace Quillon {
namespace {
// Lines end at a line feed, a carriage return before it dropped; a last line feed starts no further line.
class Lines {
public:
    explicit Lines(std::string_view text) : _text(text) {}
    bool Next(std::string_view& line) {
        if (_at >= _text.size()) return false;
        // With no further line feed, find gives npos and min clamps it to the text's end; _at then
        // lands one past the size, which ends the walk.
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

// Gives at least one cell, even for an empty line, so callers may read the first cell unchecked.
// Empty cells are kept, which holds later cells in their columns.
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

// "__", a letter and a three-letter extension end the path: "Configs/ConfigMachine__B.tsv" is variant B.
std::string VariantOf(std::string_view path) {
    if (path.size() < 7) return {};
    std::string_view end = path.substr(path.size() - 7);
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (end.substr(0, 2) != "__" || !letter(end[2]) || end[3] != '.' || !letter(end[4]) || !letter(end[5]) ||
        !letter(end[6]))
        return {};
    return std::string(1, end[2]);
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
    Headers.clear();
    _columns.clear();
    StartLine = 0;
    IsValid = false;

    Lines lines(_text);
    std::string_view line;
    bool titled = false;
    while (lines.Next(line)) {
        ++StartLine;
        if (!StartsWith(line, "//")) {
            titled = true;
            break;
        }
    }
    // Assert gives back its condition, so true means the head is bad, and returning here leaves
    // IsValid false.
    if (Assert(!titled || line.empty(), "Error")) return;

    const auto title = Cells(line);
    Name = title[0];
    Parent = Name;
    if (title.size() > 1) {
        const std::string& mark = title[1];
        if (std::count(mark.begin(), mark.end(), '.') == 2) {
            auto version = VersionNumber(mark);
            // Two dots commit the cell to being a version, so one that can't be read rejects the
            // sheet instead of leaving the default.
            if (Assert(!version, "Error")) return;
            Version = *version;
        } else if (mark == "Child") {
            IsChild = true;
            if (title.size() > 2 && !reflect_detail::Trim(title[2]).empty())
                Parent = std::string(reflect_detail::Trim(title[2]));
        }
    }
    Variant = VariantOf(Asset);

    // Either stays empty when the text ends before it.
    std::string_view names, types;
    lines.Next(names);
    lines.Next(types);
    if (Assert(names.empty() || types.empty(), "Error")) return;
    const auto nameCells = Cells(names);
    const auto typeCells = Cells(types);
    if (Assert(nameCells.size() != typeCells.size(), "Error")) return;

    for (size_t i = 0; i < nameCells.size(); ++i) {
        const std::string& cell = typeCells[i];
        const size_t bar = cell.find('|');
        Header header{nameCells[i], cell.substr(0, bar), bar == std::string::npos ? "" : cell.substr(bar + 1)};
        if (header.Type.empty()) header.Type = "string";
        // When a name occurs twice the later column wins the lookup, though both stay in Headers.
        _columns.insert_or_assign(header.Name, i);
        Headers.push_back(std::move(header));
    }
    // With one note line the count stands at 2 after the title; the name and type lines make it 4,
    // so Load starts at the fifth line.
    StartLine += 2;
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
        // The set takes its own copy of the first cell, so the cells can still be moved into Rows
        // below.
        if (!seen.insert(cells.front()).second) continue;
        Rows.push_back(std::move(cells));
    }
}

} // namespace Quillon
