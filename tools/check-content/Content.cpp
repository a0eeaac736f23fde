/*
 * Reads each sheet along two ways: CvsQuery turns the text into rows, and the same text is cut
 * again into lines and cells to find what is wrong with it. The constructor runs ReadSheet for
 * each table in ContentTables. ReadSheet checks the head first, then the rows in order, and the
 * keys last, when all rows are in. Rows and their line numbers go side by side into the table's
 * Sheet, and problems go to the shared ContentReport. The cell and column checks take their types
 * from ForEachField, so they follow the row types.
 */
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
        // Without a final line feed, find gives npos; the clip to the size makes the rest the last
        // line, and end + 1 then ends the loop.
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// Gives at least one cell, even for an empty line, so ReadSheet may take cells.front() without a
// test. A tab at the end adds an empty cell: "a\t" is two.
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

// The words that end CellError's "'x' is not ...". bool is tested first because it is an integral
// type too.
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

// A field's type as the sheet's type line writes it: string, int, long, float, double, bool, an enumeration or a
// record by its name, and a list as its item's type and "[]".
template <class T>
std::string ColumnType() {
    if constexpr (reflect_detail::IsVector<T>::value) {
        return ColumnType<typename T::value_type>() + "[]";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_integral_v<T>) {
        // The width decides: a field of 64 bits is "long", one of 32 bits or fewer is "int".
        return sizeof(T) > 4 ? "long" : "int";
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) > 4 ? "double" : "float";
    } else {
        std::string name = boost::core::demangle(typeid(T).name());
        // The type line holds bare names, so "A::B" is compared as "B".
        size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
}

// Parses into a value that is thrown away, as only success counts. A string takes any text; what
// is neither string, enumeration nor scalar is read as an object.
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
        // The bound is <= so that a separator at the very end still gives a piece: in "1;2;" the
        // third piece starts at 4, which is the size, and is empty. In "1;2" the second piece ends
        // at 3, start becomes 4, and the loop stops.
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

// The column is known only at run time and its type only at compile time, so this walks all fields
// of a sample row and checks the one whose name matches. A name that no field has gives no error
// here; CheckHead has reported that column.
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
std::vector<std::pair<std::string, std::string>> FieldTypes() {
    std::vector<std::pair<std::string, std::string>> fields;
    Row sample{};
    ForEachField(sample, [&]<class F>(std::string_view name, F&) { fields.emplace_back(name, ColumnType<F>()); });
    return fields;
}

// Why the reader refused the head, and on which line: the head is notes, a title line, the column names and their
// types.
std::pair<int, std::string> HeadError(const std::vector<std::string_view>& lines) {
    size_t at = 0;
    while (at < lines.size() && lines[at].starts_with("//"))
        ++at;
    if (at >= lines.size() || lines[at].empty())
        return {static_cast<int>(at) + 1, "no title line (the table's name) after the notes"};
    const auto title = SplitCells(lines[at]);
    // Only a cell with exactly two dots is taken for a version; other text in the title's second
    // cell is passed over.
    if (title.size() > 1 && std::count(title[1].begin(), title[1].end(), '.') == 2 && !Quillon::VersionNumber(title[1]))
        return {static_cast<int>(at) + 1, fmt::format("'{}' is not a version a.b.c", title[1])};
    const int names = static_cast<int>(at) + 2;
    if (at + 1 >= lines.size() || lines[at + 1].empty()) return {names, "no line of column names"};
    if (at + 2 >= lines.size() || lines[at + 2].empty()) return {names + 1, "no line of column types"};
    // Reached by elimination, so this reason holds only for a head that the reader has refused.
    return {names + 1, fmt::format("{} column types for {} columns", SplitCells(lines[at + 2]).size(),
                                   SplitCells(lines[at + 1]).size())};
}

// The title names the table, and each column is typed as its field is. The column names are the line before the
// first row, their types the line after them.
template <class Table>
void CheckHead(const Quillon::CvsQuery& query, ContentReport& report) {
    const std::string sheet = Content::SheetName<Table>();
    const int namesLine = query.StartLine - 1;
    const int typesLine = query.StartLine;
    if (query.Name != Table::TableName)
        report.Add(sheet, query.StartLine - 2,
                   fmt::format("the title names '{}', not {}", query.Name, Table::TableName));
    const auto fields = FieldTypes<typename Table::RowType>();
    std::set<std::string> seen;
    for (const auto& header : query.Headers) {
        auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == header.Name; });
        if (field == fields.end())
            report.Add(sheet, namesLine, fmt::format("unknown column '{}'", header.Name));
        else if (header.Type != field->second)
            report.Add(sheet, typesLine,
                       fmt::format("{}: typed '{}' where the field is '{}'", header.Name, header.Type, field->second));
        // Unknown names go into the set as well, so their repeats are found too. The loop below
        // needs the full set to tell which fields have no column.
        if (!seen.insert(header.Name).second)
            report.Add(sheet, namesLine, fmt::format("column '{}' twice; the later one is read", header.Name));
    }
    for (const auto& [field, type] : fields)
        if (!seen.contains(field))
            report.Add(sheet, namesLine, fmt::format("no column for '{}', which stays zero", field));
}

// Runs the inner lambda once for each key column, each time with a map of its own, so equal texts
// in two different key columns do not clash. A keyless table has an empty tuple and nothing runs.
template <class Table>
void CheckKeys(const content_detail::Sheet<Table>& sheet, ContentReport& report) {
    std::apply(
        [&](auto... fields) {
            (
                [&](auto field) {
                    std::map<std::string, int> first;
                    for (size_t i = 0; i < sheet.rows.size(); ++i) {
                        auto key = reflect_detail::KeyToText(sheet.rows[i].*field);
                        // emplace keeps the first entry, so a third use of a key still points to
                        // the first line.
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
    // The lines are views into text, which must stay alive and unchanged until the loop is done.
    const auto lines = SplitLines(*text);
    if (!query.IsValid) {
        auto [line, reason] = HeadError(lines);
        report.Add(name, line, std::move(reason));
        return;
    }
    CheckHead<Table>(query, report);

    std::unordered_map<std::string, int> firstCells;
    for (size_t i = static_cast<size_t>(query.StartLine); i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        auto cells = SplitCells(lines[i]);
        // There is no skip here: the blank line goes on as a row with one empty cell, as it does
        // for the reader. A second blank line then counts as a repeated first cell.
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
        // Stops at the shorter of the two, as a row may have more or fewer cells than there are
        // columns.
        for (size_t c = 0; c < std::min(cells.size(), query.Headers.size()); ++c)
            if (auto error = FieldError<Row>(query.Headers[c].Name, cells[c]))
                report.Add(name, line, fmt::format("{}: {}", query.Headers[c].Name, *error));
        // Both lists grow together, since Content::Line finds a row's line by the same index. Rows
        // with bad cells are kept too, so the later rules still see them.
        sheet.rows.push_back(query.DeserializeRow<Row>(cells));
        sheet.lines.push_back(line);
    }
    CheckKeys<Table>(sheet, report);
}
} // namespace

// The report is held by reference and must outlive this object. The sheets are read from _assets,
// as the parameter has been moved from by then.
Content::Content(fs::path assets, ContentReport& report) : _assets(std::move(assets)), _report(report) {
    // Visits the tables as null pointers, so that no table object is made; only the pointer's type
    // is used.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::add_pointer_t, ContentTables>>([&](auto* table) {
        using Table = std::remove_pointer_t<decltype(table)>;
        ReadSheet<Table>(_assets, std::get<content_detail::Sheet<Table>>(_sheets), _report);
    });
}
