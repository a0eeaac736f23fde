#include "tools/check-content/Content.h"

#include "engine/base/Assets.h"
#include "framework/core/BaseConfig.h"
#include "framework/core/CvsQuery.h"
#include "framework/core/DataUtil.h"

#include <boost/core/demangle.hpp>

#include <map>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
// Lines as the sheet reader cuts them: at line feeds, a carriage return before one dropped, no line after the last.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t end = line.find('\t', start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_integral_v<T>)
        return "a whole number";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else
        return "a " + boost::core::demangle(typeid(T).name());
}

template <class T>
bool ReadsAs(std::string_view text) {
    T value{};
    if constexpr (std::is_same_v<T, std::string>) {
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // A number that names no member reads, and means nothing.
        return reflect_detail::ParseEnum(text, value) && !EnumName(value).empty();
    } else if constexpr (reflect_detail::IsScalar<T>) {
        return reflect_detail::ParseScalar(text, value);
    } else {
        return Quillon::DataUtil::ObjectGet(text, value);
    }
}

// Why the cell does not read as a T; none when it does. A list reads every piece and has no empty ones: the reader
// drops them, so "1;2;" is two items where three were meant.
template <class T>
std::optional<std::string> CellError(std::string_view text) {
    if constexpr (reflect_detail::IsVector<T>::value) {
        using Item = typename T::value_type;
        if (text.empty()) return std::nullopt;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = std::min(text.find_first_of("|;", start), text.size());
            std::string_view piece = text.substr(start, end - start);
            if (piece.empty()) return fmt::format("an empty piece in the list '{}'", text);
            if (!ReadsAs<Item>(piece)) return fmt::format("'{}' in '{}' is not {}", piece, text, TypeName<Item>());
            start = end + 1;
        }
        return std::nullopt;
    } else {
        if (ReadsAs<T>(text)) return std::nullopt;
        return fmt::format("'{}' is not {}", text, TypeName<T>());
    }
}

template <class Row>
std::optional<std::string> FieldError(std::string_view field, std::string_view text) {
    Row sample{};
    std::optional<std::string> error;
    ForEachField(sample, [&]<class F>(std::string_view name, F&) {
        if (name == field) error = CellError<F>(text);
    });
    return error;
}

template <class Row>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    Row sample{};
    ForEachField(sample, [&](std::string_view name, auto&) { names.emplace_back(name); });
    return names;
}

// Why the reader refused the head: a #ChangeVersion that is neither a.b.c nor a number, or no column names.
std::string HeadError(const Quillon::CvsQuery& query) {
    if (auto version = query.Fields.find("ChangeVersion"); version != query.Fields.end()) {
        int64_t number = 0;
        const bool reads = version->second.find('.') != std::string::npos
                               ? Quillon::VersionNumber(version->second).has_value()
                               : reflect_detail::ParseNumber(version->second, number);
        if (!reads) return fmt::format("#ChangeVersion '{}' is not a version a.b.c", version->second);
    }
    return "no line of column names";
}

template <class Table>
void CheckColumns(const Quillon::CvsQuery& query, ContentReport& report) {
    const std::string sheet = Content::SheetName<Table>();
    const auto fields = FieldNames<typename Table::RowType>();
    std::set<std::string> seen;
    for (const std::string& header : query.Headers) {
        if (std::find(fields.begin(), fields.end(), header) == fields.end())
            report.Add(sheet, query.StartLine, fmt::format("unknown column '{}'", header));
        if (!seen.insert(header).second)
            report.Add(sheet, query.StartLine, fmt::format("column '{}' twice; the later one is read", header));
    }
    for (const std::string& field : fields)
        if (!seen.contains(field))
            report.Add(sheet, query.StartLine, fmt::format("no column for '{}', which stays zero", field));
}

template <class Table>
void CheckKeys(const content_detail::Sheet<Table>& sheet, ContentReport& report) {
    std::apply(
        [&](auto... fields) {
            (
                [&](auto field) {
                    std::map<std::string, int> first;
                    for (size_t i = 0; i < sheet.rows.size(); ++i) {
                        auto key = reflect_detail::KeyToText(sheet.rows[i].*field);
                        auto [at, fresh] = first.emplace(key, sheet.lines[i]);
                        if (!fresh)
                            report.Add(Content::SheetName<Table>(), sheet.lines[i],
                                       fmt::format("key '{}' again, first on line {}", key, at->second));
                    }
                }(fields),
                ...);
        },
        content_detail::KeysOf<Table>);
}

template <class Table>
void ReadSheet(const fs::path& assets, content_detail::Sheet<Table>& sheet, ContentReport& report) {
    using Row = typename Table::RowType;
    const std::string name = Content::SheetName<Table>();
    auto text = Assets::ReadFile(assets / name);
    if (!text) {
        report.Add(name, 0, "no such sheet");
        return;
    }
    Quillon::CvsQuery query("Configs/" + std::string(Table::TableName), *text);
    if (!query.IsValid) {
        report.Add(name, query.StartLine, HeadError(query));
        return;
    }
    CheckColumns<Table>(query, report);

    const auto lines = SplitLines(*text);
    std::unordered_map<std::string, int> firstCells;
    for (size_t i = static_cast<size_t>(query.StartLine); i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        auto cells = SplitCells(lines[i]);
        if (lines[i].empty()) report.Add(name, line, "a blank line, which the reader takes for a row");
        auto [first, fresh] = firstCells.emplace(cells.front(), line);
        if (!fresh) {
            report.Add(name, line,
                       fmt::format("first cell '{}' again, as on line {}; the reader drops this row", cells.front(),
                                   first->second));
            continue;
        }
        if (cells.size() != query.Headers.size())
            report.Add(name, line, fmt::format("{} cells for {} columns", cells.size(), query.Headers.size()));
        for (size_t c = 0; c < std::min(cells.size(), query.Headers.size()); ++c)
            if (auto error = FieldError<Row>(query.Headers[c], cells[c]))
                report.Add(name, line, fmt::format("{}: {}", query.Headers[c], *error));
        sheet.rows.push_back(query.DeserializeRow<Row>(cells));
        sheet.lines.push_back(line);
    }
    CheckKeys<Table>(sheet, report);
}
} // namespace

Content::Content(fs::path assets, ContentReport& report) : _assets(std::move(assets)), _report(report) {
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::add_pointer_t, ContentTables>>([&](auto* table) {
        using Table = std::remove_pointer_t<decltype(table)>;
        ReadSheet<Table>(_assets, std::get<content_detail::Sheet<Table>>(_sheets), _report);
    });
}
