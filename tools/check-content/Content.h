#pragma once
// The sheets as the checks see them: every table's rows exactly as the game reads them, each with the line of its
// sheet that it came from, lookups by key, and the report that the checks write to.
//
// Reading a sheet reports at once what the game's reader passes over in silence: a cell that does not read (the field
// becomes zero), an unknown or a missing column, a blank line, an empty piece in a list, a repeated first cell (the
// row is dropped) and a repeated key; and what would mislead an author: a title that names another table, and a
// column whose type cell is not its field's type.
//
//     for (size_t i = 0; i < content.Rows<ConfigMachine>().size(); ++i)
//         content.Refers<ConfigNPCManager, ConfigMachine>(i, "NPCManagerId", content.Rows<ConfigMachine>()[i].ID);
#include "engine/base/Reflect.h"
#include "framework/core/ConfigProperty.h"
#include "game/data/GameTables.h"
#include "tools/check-content/ContentCheck.h"

#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class ContentReport {
public:
    void Add(std::string sheet, int line, std::string reason) {
        _problems.push_back({std::move(sheet), line, std::move(reason)});
    }
    const std::vector<ContentProblem>& Problems() const { return _problems; }

private:
    std::vector<ContentProblem> _problems;
};

// The tables whose sheets are read: the game's, and the context keys.
using ContentTables = boost::mp11::mp_push_back<GameTables, Quillon::ConfigProperty>;

namespace content_detail {
// The key columns of a table, as member pointers; none for a keyless table.
template <class Self, class Row, auto... K, auto... G>
constexpr auto KeyFields(const Quillon::ConfigTable<Self, Row, Quillon::Keys<K...>, Quillon::Groups<G...>>*) {
    return std::tuple{K...};
}
template <class Table>
inline constexpr auto KeysOf = KeyFields(static_cast<const Table*>(nullptr));

template <class Table>
struct Sheet {
    std::vector<typename Table::RowType> rows;
    std::vector<int> lines;
};
template <class List>
struct SheetsOf;
template <class... T>
struct SheetsOf<boost::mp11::mp_list<T...>> {
    using type = std::tuple<Sheet<T>...>;
};

// A key or an id as the reports write it: enumerations by name.
template <class K>
std::string Text(const K& value) {
    if constexpr (std::is_enum_v<K>) {
        auto name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(value)) : std::string(name);
    } else {
        return fmt::format("{}", value);
    }
}
} // namespace content_detail

class Content {
public:
    template <class Table>
    using Row = typename Table::RowType;

    // Reads every sheet under assets/Configs.
    Content(std::filesystem::path assets, ContentReport& report);

    const std::filesystem::path& AssetFolder() const { return _assets; }

    template <class Table>
    static std::string SheetName() {
        return "Configs/" + std::string(Table::TableName) + ".tsv";
    }
    template <class Table>
    const std::vector<Row<Table>>& Rows() const {
        return std::get<content_detail::Sheet<Table>>(_sheets).rows;
    }
    template <class Table>
    int Line(size_t row) const {
        return std::get<content_detail::Sheet<Table>>(_sheets).lines.at(row);
    }

    // Problems of a row, of a sheet as a whole, and of any other file.
    template <class Table, class... A>
    void Problem(size_t row, fmt::format_string<A...> format, A&&... args) const {
        _report.Add(SheetName<Table>(), Line<Table>(row), fmt::format(format, std::forward<A>(args)...));
    }
    template <class Table, class... A>
    void SheetProblem(fmt::format_string<A...> format, A&&... args) const {
        _report.Add(SheetName<Table>(), 0, fmt::format(format, std::forward<A>(args)...));
    }
    void FileProblem(std::string file, int line, std::string reason) const {
        _report.Add(std::move(file), line, std::move(reason));
    }

    // The row with that first key; none when there is none.
    template <class Table, class K>
    const Row<Table>* Find(const K& key) const {
        constexpr auto field = std::get<0>(content_detail::KeysOf<Table>);
        for (const auto& row : Rows<Table>())
            if (row.*field == key) return &row;
        return nullptr;
    }
    template <class Table, class K>
    int IndexOf(const K& key) const {
        const auto* row = Find<Table>(key);
        return row ? static_cast<int>(row - Rows<Table>().data()) : -1;
    }
    // True when id names a row of To; otherwise reports it on the row of From.
    template <class To, class From, class K>
    bool Refers(size_t row, std::string_view column, const K& id) const {
        if (Find<To>(id)) return true;
        Problem<From>(row, "{}: no {} row '{}'", column, To::TableName, content_detail::Text(id));
        return false;
    }

private:
    std::filesystem::path _assets;
    ContentReport& _report;
    typename content_detail::SheetsOf<ContentTables>::type _sheets;
};
