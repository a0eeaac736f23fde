/*
 * Holds the point and road numbers of the config tables against each other and against a Markdown
 * page. PlacedObjects flattens several tables into one list of key, point and reporter, which
 * feeds both the check for shared points and the comparison with the page. For the page,
 * ReadSections first cuts the text into table rows by heading, Section picks the four groups
 * needed, and PageCheck compares them with the tables. A difference in a number is reported on the
 * config row, an unreadable or unknown page row on its page line.
 */
#include "tools/check-content/MapPoints.h"

#include "engine/base/Assets.h"
#include "tools/check-content/Rules.h"

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
// One object with a point, as "ConfigVehicle/RawGrapeWapon/1", and where the tables give its number.
struct PlacedObject {
    // Table name, slash, ID: the spelling must match what PageCheck::PointKey builds from a page
    // row, since the two are joined on it.
    std::string Key;
    int Point = 0;
    // Reports against the table row the object came from, so code that handles the mixed list
    // needs no table type. It holds a reference to the Content and must not outlive it.
    std::function<void(const std::string&)> Report;
};

// In table order.
std::vector<PlacedObject> PlacedObjects(const Content& c) {
    std::vector<PlacedObject> placed;
    // The row is captured by value because the callers' loop index moves on. The reason goes in as
    // an argument to "{}", so braces inside it are not taken for format fields.
    auto place = [&]<class Table>(const std::string& key, size_t row, int point) {
        placed.push_back({std::string(Table::TableName) + "/" + key, point,
                          [&c, row](const std::string& reason) { c.Problem<Table>(row, "{}", reason); }});
    };
    // Fits only tables whose PointIndex is a single number; those with a list or a lone row are
    // placed by hand below.
    auto placeAll = [&]<class Table>() {
        for (size_t i = 0; i < c.Rows<Table>().size(); ++i)
            place.template operator()<Table>(c.Rows<Table>()[i].ID, i, c.Rows<Table>()[i].PointIndex);
    };
    placeAll.template operator()<ConfigVineyard>();
    placeAll.template operator()<ConfigStorage>();
    placeAll.template operator()<ConfigMachine>();
    placeAll.template operator()<ConfigNPC>();
    // A vehicle has one point per copy, counted from 0: a PointIndex of 5, 9 gives ".../0" at 5
    // and ".../1" at 9.
    for (size_t i = 0; i < c.Rows<ConfigVehicle>().size(); ++i) {
        const auto& vehicle = c.Rows<ConfigVehicle>()[i];
        for (size_t copy = 0; copy < vehicle.PointIndex.size(); ++copy)
            place.template operator()<ConfigVehicle>(vehicle.ID + "/" + std::to_string(copy), i,
                                                     vehicle.PointIndex[copy]);
    }
    // Only the first point counts here. A row with no points is left out, so a page row naming it
    // is then reported as being in no table.
    for (size_t i = 0; i < c.Rows<ConfigDecorVehicle>().size(); ++i) {
        const auto& decor = c.Rows<ConfigDecorVehicle>()[i];
        if (!decor.PointIndex.empty()) place.template operator()<ConfigDecorVehicle>(decor.ID, i, decor.PointIndex[0]);
    }
    // Only the first row is placed, under the key "ConfigSeaportPortStorage/" with nothing after
    // the slash.
    if (!c.Rows<ConfigSeaportPortStorage>().empty())
        place.template operator()<ConfigSeaportPortStorage>("", 0, c.Rows<ConfigSeaportPortStorage>()[0].PointIndex);
    return placed;
}

std::string Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which a byte of UTF-8 text
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

// The whole numbers of a cell, notes in brackets left out: "61, 62 (yard)" is 61, 62.
std::vector<int> Numbers(std::string_view cell) {
    std::vector<int> numbers;
    int depth = 0;
    std::string digits;
    // Ends the number being gathered. It does nothing when no digits are waiting, so runs of
    // commas and spaces add no entries.
    auto flush = [&] {
        if (!digits.empty()) numbers.push_back(std::stoi(digits));
        digits.clear();
    };
    for (char ch : cell) {
        // The depth changes before the digit test, so in "61 (lane 3), 62" the bracket ends 61,
        // the 3 is passed over at depth 1, and 62 is read at depth 0 again.
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        if (depth == 0 && std::isdigit(static_cast<unsigned char>(ch)))
            digits += ch;
        else
            flush();
    }
    // A number at the very end of the cell has no character after it to end it.
    flush();
    return numbers;
}

struct TableRow {
    std::vector<std::string> Cells;
    // Counted from 1 on the page, for reports.
    int Line = 0;
};

// The rows of the Markdown tables under each heading, head and rule rows left out.
std::map<std::string, std::vector<TableRow>> ReadSections(const std::string& text) {
    // A heading gets an entry only with its first data row, so a table with nothing but its head
    // looks the same as a missing one. Tables under equal headings are joined.
    std::map<std::string, std::vector<TableRow>> sections;
    std::string heading;
    size_t at = 0;
    int line = 0;
    bool inTable = false;
    while (at < text.size()) {
        // A last line without a newline ends at the text's size; the next start is then past it
        // and the loop stops.
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view row(text.data() + at, end - at);
        at = end + 1;
        ++line;
        if (row.starts_with("#")) {
            // The text after the first space is the heading, whatever its level: "### Vehicle
            // roads" becomes "Vehicle roads". With no space the heading is empty.
            heading = Trim(row.substr(row.find(' ') == std::string_view::npos ? row.size() : row.find(' ')));
            inTable = false;
            continue;
        }
        // Any line that does not begin with a bar ends the table, even a blank one, so the next
        // row with a bar is taken as a head again.
        if (!row.starts_with("|")) {
            inTable = false;
            continue;
        }
        const std::string trimmed = Trim(row);
        TableRow cells{{}, line};
        // Starting at 1 skips the opening bar. In "| 5 | a | b |" the closing bar is the last
        // character, so the loop ends after three cells and adds no empty fourth.
        for (size_t from = 1; from < trimmed.size();) {
            size_t bar = std::min(trimmed.find('|', from), trimmed.size());
            cells.Cells.push_back(Trim(std::string_view(trimmed).substr(from, bar - from)));
            from = bar + 1;
        }
        // The first row of a table is its head; a rule row is known by a first cell that begins
        // with "---".
        if (!inTable || (!cells.Cells.empty() && cells.Cells[0].starts_with("---"))) {
            inTable = true;
            continue;
        }
        sections[heading].push_back(std::move(cells));
    }
    return sections;
}

// Matches by prefix, so a heading may go on after the words asked for; of several matches the
// first in alphabetical order is taken. The pointer leads into the map, which has to stay alive
// while it is used.
const std::vector<TableRow>* Section(const std::map<std::string, std::vector<TableRow>>& sections,
                                     std::string_view prefix) {
    for (const auto& [heading, rows] : sections)
        if (heading.starts_with(prefix)) return &rows;
    return nullptr;
}

class PageCheck {
public:
    PageCheck(const Content& c, std::string page) : _c(c), _page(std::move(page)) {}

    void Problem(int line, std::string reason) const { _c.FileProblem(_page, line, std::move(reason)); }

    // "store RawWarehouse" by the storage table is "ConfigStorage/RawWarehouse".
    std::optional<std::string> PointKey(const TableRow& row) const {
        // Table cell of the page to config table, and the words that must open the "what" cell and
        // are cut off to leave the ID.
        static const std::map<std::string, std::pair<std::string, std::string>> tables{
            {"vineyard table", {"ConfigVineyard", "vineyard "}},
            {"storage table", {"ConfigStorage", "store "}},
            {"machine table", {"ConfigMachine", "machine "}},
            {"vehicle table", {"ConfigVehicle", "home of "}},
            {"feature-vehicle table", {"ConfigDecorVehicle", ""}},
            {"character table", {"ConfigNPC", ""}},
            {"harbor storage table", {"ConfigSeaportPortStorage", ""}},
        };
        // Reads cells 1 and 2 unchecked: the caller must have made sure of three cells.
        auto table = tables.find(row.Cells[2]);
        if (table == tables.end()) return std::nullopt;
        const auto& [name, prefix] = table->second;
        if (name == "ConfigSeaportPortStorage") return name + "/";
        if (!row.Cells[1].starts_with(prefix)) return std::nullopt;
        std::string what = row.Cells[1].substr(prefix.size());
        // "home of RawGrapeWapon copy 1" has lost its prefix by now; cutting at " copy ", 6
        // characters long, gives "RawGrapeWapon/1". The page therefore has to count copies from 0
        // as well.
        if (name == "ConfigVehicle") {
            size_t copy = what.find(" copy ");
            if (copy == std::string::npos) return std::nullopt;
            what = what.substr(0, copy) + "/" + what.substr(copy + 6);
        }
        return name + "/" + what;
    }

    void Points(const std::vector<TableRow>& rows) const {
        std::map<std::string, PlacedObject> placed;
        for (auto& object : PlacedObjects(_c))
            placed.emplace(object.Key, std::move(object));
        std::map<std::string, int> documented;
        for (const auto& row : rows) {
            auto number = row.Cells.size() == 3 ? TextFormat::ParseInteger<int>(row.Cells[0]) : std::nullopt;
            auto key = number ? PointKey(row) : std::nullopt;
            if (!key) {
                Problem(row.Line, "a point row that does not read as 'number | what | table'");
                continue;
            }
            // Noted before the comparison, so an object with a wrong number is not also reported
            // as missing from the page.
            documented.emplace(*key, *number);
            auto object = placed.find(*key);
            if (object == placed.end())
                Problem(row.Line, fmt::format("point {}: '{}' is in no table", *number, row.Cells[1]));
            else if (object->second.Point != *number)
                object->second.Report(fmt::format("PointIndex {}: {} puts '{}' at point {}", object->second.Point,
                                                  _page, row.Cells[1], *number));
        }
        // The other direction: objects of the tables that no readable page row names.
        for (const auto& [key, object] : placed)
            if (!documented.contains(key))
                object.Report(fmt::format("PointIndex {}: {} has no point for it", object.Point, _page));
    }

    // The sub-store rows must be read first, because the road rows are checked against the counts
    // they give.
    void Stores(const std::vector<TableRow>& rows, const std::vector<TableRow>& roads) const {
        std::map<std::string, int> counts;
        for (const auto& row : rows) {
            auto count = row.Cells.size() == 3 ? TextFormat::ParseInteger<int>(row.Cells[1]) : std::nullopt;
            auto order = row.Cells.size() == 3 ? TextFormat::ParseInteger<int>(row.Cells[2]) : std::nullopt;
            if (!count || !order) {
                Problem(row.Line, "a sub-store row that does not read as 'store | sub-stores | InOrder'");
                continue;
            }
            // Kept even when the store is unknown, so its road rows are still measured against the
            // stated count.
            counts[row.Cells[0]] = *count;
            int at = _c.IndexOf<ConfigStorage>(row.Cells[0]);
            if (at < 0)
                Problem(row.Line, fmt::format("'{}' is no store of the tables", row.Cells[0]));
            else if (_c.Rows<ConfigStorage>()[at].InOrder != *order)
                _c.Problem<ConfigStorage>(at, "InOrder {}: {} gives {}", _c.Rows<ConfigStorage>()[at].InOrder, _page,
                                          *order);
        }
        for (size_t i = 0; i < _c.Rows<ConfigStorage>().size(); ++i)
            if (!counts.contains(_c.Rows<ConfigStorage>()[i].ID))
                _c.Problem<ConfigStorage>(i, "{} does not say how many sub-stores it has", _page);

        const auto& paths = _c.Rows<ConfigPath>();
        std::map<std::pair<std::string, int>, std::vector<int>> documented;
        for (const auto& row : roads) {
            auto pair = row.Cells.size() == 3 ? Numbers(row.Cells[0]) : std::vector<int>();
            auto sub = row.Cells.size() == 3 ? TextFormat::ParseInteger<int>(row.Cells[2]) : std::nullopt;
            if (pair.size() != 2 || !sub) {
                Problem(row.Line, "a road row that does not read as 'in, out | store | sub-store'");
                continue;
            }
            // Sub-stores count from 0: with a count of 2, sub-store 2 is already one too many.
            if (auto count = counts.find(row.Cells[1]); count == counts.end() || *sub >= count->second)
                Problem(row.Line, fmt::format("'{}' has no sub-store {}", row.Cells[1], *sub));
            documented[{row.Cells[1], *sub}] = pair;
            auto path = std::find_if(paths.begin(), paths.end(),
                                     [&](const auto& p) { return p.Storage == row.Cells[1] && p.SubStorage == *sub; });
            if (path == paths.end()) {
                _c.SheetProblem<ConfigPath>("no roads for '{}' sub-store {}", row.Cells[1], *sub);
                continue;
            }
            // Both columns are held against the whole pair: for "61, 62" the input and the output
            // list must each be 61, 62.
            if (path->InputPathIndex != pair || path->OutputPathIndex != pair)
                _c.Problem<ConfigPath>(path - paths.begin(), "{} gives the roads {} and {}", _page, pair[0], pair[1]);
        }
        for (size_t i = 0; i < paths.size(); ++i)
            if (!documented.contains({paths[i].Storage, paths[i].SubStorage}))
                _c.Problem<ConfigPath>(i, "{} has no roads for '{}' sub-store {}", _page, paths[i].Storage,
                                       paths[i].SubStorage);
    }

    void Vehicles(const std::vector<TableRow>& rows) const {
        struct Roads {
            // The home list has one road per path Index; the other lists belong to the vehicle as
            // a whole.
            std::vector<int> toPickUp, fromDrop, skip, home;
        };
        std::map<std::string, Roads> documented;
        for (const auto& row : rows) {
            if (row.Cells.size() != 5) {
                Problem(row.Line, "a vehicle row that does not read as 'vehicle | to | from | skip | home'");
                continue;
            }
            if (!_c.Find<ConfigVehicle>(row.Cells[0]))
                Problem(row.Line, fmt::format("'{}' is no vehicle of the tables", row.Cells[0]));
            documented[row.Cells[0]] = {Numbers(row.Cells[1]), Numbers(row.Cells[2]), Numbers(row.Cells[3]),
                                        Numbers(row.Cells[4])};
        }
        const auto& paths = _c.Rows<ConfigVehiclePath>();
        for (size_t i = 0; i < paths.size(); ++i) {
            const auto& path = paths[i];
            auto roads = documented.find(path.Vehicle);
            if (roads == documented.end()) {
                _c.Problem<ConfigVehiclePath>(i, "{} has no roads for '{}'", _page, path.Vehicle);
                continue;
            }
            const auto& doc = roads->second;
            auto differ = [&](std::string_view column) {
                _c.Problem<ConfigVehiclePath>(i, "{} differs from {}", column, _page);
            };
            if (path.OutputPathIndex != doc.toPickUp) differ("OutputPathIndex");
            // An empty cell for the way from the drop, or for the skip below, means the page makes
            // no statement and nothing is compared. The way to the pick-up is compared even when
            // empty.
            if (!doc.fromDrop.empty() && path.OutputPathFromDestinationStoreIndex != doc.fromDrop)
                differ("OutputPathFromDestinationStoreIndex");
            if (!doc.skip.empty() && path.PathToSkipBeginStore != doc.skip[0]) differ("PathToSkipBeginStore");
            // The range test comes first and guards the lookup. With home roads 70, 71, a path of
            // Index 1 must have InputPathIndex 71, and Index 2 is reported.
            if (path.Index < 0 || path.Index >= static_cast<int>(doc.home.size()) ||
                path.InputPathIndex != doc.home[path.Index])
                differ("InputPathIndex");
        }
    }

private:
    const Content& _c;
    std::string _page;
};
} // namespace

void CheckPointsApart(const Content& c) {
    std::map<int, std::string> taken;
    for (const auto& object : PlacedObjects(c)) {
        // emplace keeps the first holder, so a third object on the same point is also reported
        // against the first, in table order.
        auto [at, fresh] = taken.emplace(object.Point, object.Key);
        if (object.Point < 0)
            object.Report(fmt::format("PointIndex {} is below 0", object.Point));
        else if (!fresh)
            object.Report(fmt::format("point {} is taken by {} already", object.Point, at->second));
    }
}

void CheckMapPoints(const Content& c, const std::filesystem::path& page) {
    const std::string name = page.lexically_normal().string();
    PageCheck check(c, name);
    auto text = Assets::ReadFile(page);
    if (!text) {
        check.Problem(0, "no such file");
        return;
    }
    auto sections = ReadSections(*text);
    const auto* points = Section(sections, "Points");
    const auto* stores = Section(sections, "Sub-stores");
    const auto* storeRoads = Section(sections, "Into and out of each sub-store");
    const auto* vehicleRoads = Section(sections, "Vehicle roads");
    // One missing table stops the whole comparison; going on with an empty one would report every
    // object it should list.
    if (!points || !stores || !storeRoads || !vehicleRoads) {
        check.Problem(0, "the Points, Sub-stores, sub-store roads and vehicle roads tables are not all there");
        return;
    }
    check.Points(*points);
    check.Stores(*stores, *storeRoads);
    check.Vehicles(*vehicleRoads);
}
