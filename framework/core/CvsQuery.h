#pragma once
// The reader of one table sheet: tab-separated text that opens in any spreadsheet.
//
//     // Lines that begin with two slashes are notes, and come first.
//     ConfigMachine   1.2.0           the title: the table, then its data version a.b.c, optional
//     ID      Name        Cost        the column names, which are the row record's field names
//     string  string      double      each column's type, "type" or "type|extra", for the author
//     m1      Crusher     120         one row per line, cells in column order
//
// The version is the lowest app version that may use the rows, 1.0.0 when there is none; a second title cell with
// exactly two dots is one. In its place "Child" marks a sheet whose rows are a part of another table: the one named
// in the cell after it, else the title's own. Any other second cell is passed over. A head that is only notes, or
// whose type line is missing or has another number of cells than the names, is no sheet ("Assert=Error" is logged).
// An A/B variant's sheet is named <Table>__<variant>.tsv, a game event's <Table>_<eventId>. The first cell of a row
// must be unique and there are no blank lines: a row whose first cell came before is dropped, and a blank line is a
// row.
#include "engine/base/Log.h"
#include "framework/core/DataUtil.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

class CvsQuery {
public:
    struct Header {
        // The row field the column fills.
        std::string Name;
        // The type cell before its first "|" ("string" when that is empty) and after it; the reader reads neither.
        std::string Type;
        std::string Extra;
    };

    // Parses the head at once.
    CvsQuery(std::string asset, std::string text);

    // The head.
    std::string Asset;
    // The table's name, from the title line.
    std::string Name;
    // The variant in a file name such as "ConfigMachine__B.tsv", or "".
    std::string Variant;
    // A child sheet's rows are merged into its parent table rather than making one of their own.
    bool IsChild = false;
    // The table the rows belong to: the one named after "Child", else Name.
    std::string Parent;
    // The title's version as a number (a x 1,000,000 + b x 1,000 + c); 1.0.0 when there is none.
    int64_t Version = 1000000;
    std::vector<Header> Headers;
    // The lines before the first row.
    int StartLine = 0;
    bool IsValid = false;

    // The rows split into cells, after Load.
    std::vector<std::vector<std::string>> Rows;

    void ParseHeader();
    // Reads the rows once.
    void Load();

    template <class T>
    T DeserializeRow(const std::vector<std::string>& cells) const;
    template <class T>
    std::vector<T> DeserializeRows() {
        Load();
        std::vector<T> rows;
        rows.reserve(Rows.size());
        for (const auto& cells : Rows)
            rows.push_back(DeserializeRow<T>(cells));
        return rows;
    }

    // Logs "Assert=" and the message when the condition holds, and gives the condition back.
    static bool Assert(bool condition, std::string_view message) {
        if (condition) Log::Error("Assert={}", message);
        return condition;
    }

private:
    std::string _text;
    bool _loaded = false;
    std::unordered_map<std::string, size_t> _columns;
};

template <class T>
T CvsQuery::DeserializeRow(const std::vector<std::string>& cells) const {
    T row{};
    ForEachField(row, [&](std::string_view name, auto& field) {
        auto column = _columns.find(std::string(name));
        if (column == _columns.end() || column->second >= cells.size()) return;
        DataUtil::ObjectGet(cells[column->second], field);
    });
    return row;
}

} // namespace Quillon
