#pragma once
// The reader of one table sheet: tab-separated text that opens in any spreadsheet.
//
//     // Lines that begin with two slashes are notes.
//     #ChangeVersion=1.2.0            the table's own fields, optional: the lowest app version for the rows
//     #Child=ConfigMachine            optional: the rows are a part of another table (bare "#Child": of this one)
//     ID      Name        Cost        the column names, which are the row record's field names
//     m1      Crusher     120         one row per line, cells in column order
//
// An A/B variant's sheet is named <Table>__<variant>, a game event's <Table>_<eventId>. The first cell of a row must
// be unique and there are no blank lines: a row whose first cell came before is dropped, and a blank line is a row.
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/DataUtil.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

class CvsQuery {
public:
    // Parses the head at once.
    CvsQuery(std::string asset, std::string text);

    // The head.
    std::string Asset;
    // The table's name, from the asset's: "Configs/ConfigMachine__B" is ConfigMachine.
    std::string Name;
    // The variant after "__" in the asset's name, or "".
    std::string Variant;
    // A child sheet's rows are merged into its parent table rather than making one of their own.
    bool IsChild = false;
    // The table the rows belong to: the #Child line's, else Name.
    std::string Parent;
    // #ChangeVersion as a number (a.b.c or the number itself); 1.0.0 when there is none.
    int64_t Version = 1000000;
    // Every "#Field=value" line, ChangeVersion and Child included.
    OrderedMap<std::string, std::string> Fields;
    std::vector<std::string> Headers;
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
