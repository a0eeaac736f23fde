#pragma once
// A test's small sheet from its column names and rows: the title line naming the table goes before them, and a line
// typing every column as text after the names (the reader does not read the types).
//
//     TestSheet("ConfigMachine", "ID\tCoin\nm1\t100\n")    // "ConfigMachine\nID\tCoin\nstring\tstring\nm1\t100\n"
#include <algorithm>
#include <string>
#include <string_view>

inline std::string TestSheet(std::string_view table, std::string_view columnsAndRows) {
    const size_t end = std::min(columnsAndRows.find('\n'), columnsAndRows.size());
    const std::string_view names = columnsAndRows.substr(0, end);
    std::string types = "string";
    for (size_t tabs = std::count(names.begin(), names.end(), '\t'); tabs > 0; --tabs)
        types += "\tstring";
    return std::string(table) + "\n" + std::string(names) + "\n" + types + "\n" +
           std::string(columnsAndRows.substr(std::min(end + 1, columnsAndRows.size())));
}
