// The five maps as the world loads them: each reads cleanly from the real assets and runs a moment without a
// warning, holds exactly the numbered spawn points and roads of docs/map-points.md, every road joins what that page
// says it joins, the feature characters have their routes, vehicles drive on roads and yards, and the camera's walls
// close round every fixed object.
#include "RealAssetsFixture.h"
#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/world/map/Map.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
// A sub-store road ends at its parking place in front of the store; a vehicle road meets the store at its front, on
// the road before it.
constexpr float SubStoreReach = 9;
constexpr float FrontReach = 12;

using Row = std::vector<std::string>;

std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// The rows of the Markdown tables under each heading, head and rule rows left out.
std::map<std::string, std::vector<Row>> ReadTables(const std::string& text) {
    std::map<std::string, std::vector<Row>> tables;
    std::istringstream lines(text);
    std::string line, heading;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("#")) {
            heading = Trim(line.substr(line.find(' ') + 1));
            inTable = false;
            continue;
        }
        if (!line.starts_with("|")) {
            inTable = false;
            continue;
        }
        Row cells;
        std::string body = Trim(line);
        for (size_t from = 1; from < body.size();) {
            size_t bar = std::min(body.find('|', from), body.size());
            cells.push_back(Trim(body.substr(from, bar - from)));
            from = bar + 1;
        }
        bool rule = !cells.empty() && cells[0].starts_with("---");
        if (inTable && !rule) tables[heading].push_back(cells);
        inTable = true;
    }
    return tables;
}

const std::vector<Row>& Table(const std::map<std::string, std::vector<Row>>& tables, std::string_view prefix) {
    for (const auto& [heading, rows] : tables)
        if (heading.starts_with(prefix)) return rows;
    static const std::vector<Row> none;
    ADD_FAILURE() << "docs/map-points.md has no table under '" << prefix << "'";
    return none;
}

struct Entry {
    int number = 0;
    std::string note; // what the brackets after it say, empty when nothing
};

// "58 (GrapeCollectArea), 59" is 58 with its note, then 59.
std::vector<Entry> Entries(const std::string& cell) {
    std::vector<Entry> entries;
    for (size_t at = 0; at < cell.size();) {
        if (!std::isdigit(static_cast<unsigned char>(cell[at]))) {
            if (cell[at] == '(') at = std::min(cell.find(')', at), cell.size());
            ++at;
            continue;
        }
        Entry entry;
        size_t end = at;
        while (end < cell.size() && std::isdigit(static_cast<unsigned char>(cell[end])))
            ++end;
        entry.number = std::stoi(cell.substr(at, end - at));
        size_t next = cell.find_first_not_of(' ', end);
        if (next != std::string::npos && cell[next] == '(') {
            size_t close = std::min(cell.find(')', next), cell.size());
            entry.note = cell.substr(next + 1, close - next - 1);
            end = close + 1;
        }
        entries.push_back(entry);
        at = end;
    }
    return entries;
}

// A road end that the page ties to a point: near it, or, for the road home, exactly on it with its facing.
struct Join {
    int road = 0;
    bool last = true;
    int point = 0;
    float reach = 0; // 0: the vehicle parks on the point
    std::string why;
};

struct Page {
    int points = 0;
    int roads = 0;
    std::vector<Join> joins;
    std::vector<int> homes;     // the points that chain vehicles park on
    std::set<int> vehicleRoads; // the roads that chain vehicles drive
};

int StorePoint(const std::string& id) {
    for (const auto& row : ConfigStorage::Instance().dataArray())
        if (row.ID == id) return row.PointIndex;
    return -1;
}

Page ReadPage() {
    Page page;
    auto text = Assets::ReadFile(SUNPRESS_SOURCE_DIR "/docs/map-points.md");
    if (!text) {
        ADD_FAILURE() << "no docs/map-points.md";
        return page;
    }
    auto tables = ReadTables(*text);
    const auto& points = Table(tables, "Points");
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i].at(0), std::to_string(i)) << "the page numbers its points in order";
    page.points = static_cast<int>(points.size());

    std::set<int> roads;
    for (const Row& row : Table(tables, "Into and out of each sub-store")) {
        auto pair = Entries(row.at(0));
        int point = StorePoint(row.at(1));
        EXPECT_GE(point, 0) << row.at(1);
        if (pair.size() != 2 || point < 0) continue;
        page.joins.push_back({pair[0].number, true, point, SubStoreReach, row.at(1) + " in"});
        page.joins.push_back({pair[1].number, false, point, SubStoreReach, row.at(1) + " out"});
        roads.insert(pair[0].number);
        roads.insert(pair[1].number);
    }
    for (const Row& row : Table(tables, "Vehicle roads")) {
        const auto* vehicle = [&]() -> const ConfigVehicleData* {
            for (const auto& v : ConfigVehicle::Instance().dataArray())
                if (v.ID == row.at(0)) return &v;
            return nullptr;
        }();
        EXPECT_NE(vehicle, nullptr) << row.at(0);
        if (!vehicle) continue;
        for (size_t column = 1; column < row.size(); ++column) {
            auto entries = Entries(row[column]);
            for (size_t copy = 0; copy < entries.size(); ++copy) {
                const Entry& entry = entries[copy];
                roads.insert(entry.number);
                page.vehicleRoads.insert(entry.number);
                int store = entry.note.empty() ? -1 : StorePoint(entry.note);
                if ((column == 1 || column == 2) && store >= 0) {
                    page.joins.push_back({entry.number, column == 1, store, FrontReach, row.at(0) + " " + entry.note});
                } else if (column == 4 && entry.note.empty() && copy < vehicle->PointIndex.size()) {
                    page.joins.push_back({entry.number, true, vehicle->PointIndex[copy], 0,
                                          row.at(0) + " home " + std::to_string(copy)});
                    page.homes.push_back(vehicle->PointIndex[copy]);
                }
            }
        }
    }
    page.roads = roads.empty() ? 0 : *roads.rbegin() + 1;
    EXPECT_EQ(static_cast<int>(roads.size()), page.roads) << "every road number up to the highest is on the page";
    return page;
}

// The feature characters walk or drive in along the points of their point's first child.
struct Route {
    int point = -1;
    size_t least = 2;
    std::string who;
};

std::vector<Route> Routes() {
    std::vector<Route> routes;
    // The boat's route: out at sea, the quay, three points backing off, the start of the way out, gone.
    const std::map<std::string, size_t> least = {{"Sailboat", 7}};
    for (const auto& row : ConfigDecorVehicle::Instance().dataArray()) {
        auto it = least.find(row.ID);
        routes.push_back({row.PointIndex.empty() ? -1 : row.PointIndex[0], it == least.end() ? 2 : it->second, row.ID});
    }
    for (const auto& row : ConfigNPC::Instance().dataArray())
        if (row.ID == "VipInvestor") routes.push_back({row.PointIndex, 2, row.ID});
    return routes;
}

// Where something stands for good: vineyards, stores, machines and the harbor.
std::vector<std::pair<int, std::string>> FixedPoints() {
    std::vector<std::pair<int, std::string>> fixed;
    for (const auto& row : ConfigVineyard::Instance().dataArray())
        fixed.emplace_back(row.PointIndex, row.ID);
    for (const auto& row : ConfigStorage::Instance().dataArray())
        fixed.emplace_back(row.PointIndex, row.ID);
    for (const auto& row : ConfigMachine::Instance().dataArray())
        fixed.emplace_back(row.PointIndex, row.ID);
    for (const auto& row : ConfigSeaportPortStorage::Instance().dataArray())
        fixed.emplace_back(row.PointIndex, "the harbor");
    return fixed;
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Whether a ground point lies on one of the paving slabs (a box seen from above, or a round end).
bool OnPaving(const std::vector<MeshRenderer*>& slabs, const glm::vec3& point) {
    for (MeshRenderer* slab : slabs) {
        glm::vec3 local = glm::inverse(slab->GetNode().WorldMatrix()) * glm::vec4(point.x, 0, point.z, 1);
        glm::vec2 half(slab->Size.x / 2, slab->Size.z / 2);
        bool round = slab->Shape == MeshShape::Cylinder || slab->Shape == MeshShape::Disc;
        if (round ? glm::length(glm::vec2(local.x, local.z) / half) <= 1
                  : std::abs(local.x) <= half.x && std::abs(local.z) <= half.y)
            return true;
    }
    return false;
}

// The first place, a metre at a time, where a line of waypoints leaves the paving; empty when it never does.
std::string OffPaving(const std::vector<MeshRenderer*>& slabs, const Node& line) {
    for (size_t i = 0; i + 1 < line.ChildCount(); ++i) {
        glm::vec3 from = line.Child(i)->Position(), to = line.Child(i + 1)->Position();
        int steps = std::max(1, static_cast<int>(Flat(from, to)));
        for (int k = 0; k <= steps; ++k) {
            glm::vec3 at = glm::mix(from, to, static_cast<float>(k) / steps);
            if (!OnPaving(slabs, at)) return fmt::format("({:.1f}, {:.1f})", at.x, at.z);
        }
    }
    return {};
}

using MapTemplatesTest = RealAssetsFixture;
} // namespace

TEST_F(MapTemplatesTest, EveryMapHoldsThePagesPointsAndRoadsAndWallsRoundItsWorks) {
    const Page page = ReadPage();
    ASSERT_GT(page.points, 0);
    ASSERT_GT(page.roads, 0);
    const auto& maps = ConfigMap::Instance().dataArray();
    ASSERT_EQ(maps.size(), 5u);
    for (const auto& row : maps) {
        SCOPED_TRACE(row.Path);
        auto source = Template::Load(row.Path);
        ASSERT_TRUE(source && source->Ok()) << (source && !source->Errors().empty() ? source->Errors().front() : "");
        Ref<Node> map = Instantiate(*source);
        ASSERT_TRUE(map);
        // The layout is what counts here: the world that the map builds over a save is tested with the world.
        ASSERT_TRUE(map->GetComponent<Map>());
        map->GetComponent<Map>()->SetEnabled(false);
        for (int frame = 0; frame < 30; ++frame)
            scene.RunFrame(1.0f / 30);
        EXPECT_TRUE(problems.empty()) << problems.front();

        Node* points = map->Find("Points");
        Node* paths = map->Find("Paths");
        ASSERT_TRUE(points && paths);
        ASSERT_EQ(static_cast<int>(points->ChildCount()), page.points);
        ASSERT_EQ(static_cast<int>(paths->ChildCount()), page.roads);
        for (int i = 0; i < page.points; ++i)
            EXPECT_EQ(points->Child(i)->Name(), "Point_" + std::to_string(i));
        for (int i = 0; i < page.roads; ++i) {
            Node* road = paths->Child(i);
            EXPECT_EQ(road->Name(), "Path_" + std::to_string(i));
            EXPECT_GE(road->ChildCount(), 2u) << road->Name();
        }

        for (const Join& join : page.joins) {
            Node* road = paths->Child(join.road);
            Node* end = road->Child(join.last ? road->ChildCount() - 1 : 0);
            Node* point = points->Child(join.point);
            if (join.reach > 0) {
                EXPECT_LE(Flat(end->Position(), point->Position()), join.reach)
                    << road->Name() << " (" << join.why << ") ends far from " << point->Name();
            } else {
                EXPECT_LE(Flat(end->Position(), point->Position()), 0.05f)
                    << road->Name() << " (" << join.why << ") does not end on " << point->Name();
                EXPECT_GT(glm::dot(end->Forward(), point->Forward()), 0.99f)
                    << road->Name() << " (" << join.why << ") parks facing away from " << point->Name();
            }
        }

        for (const Route& route : Routes()) {
            ASSERT_GE(route.point, 0) << route.who;
            Node* point = points->Child(route.point);
            ASSERT_GE(point->ChildCount(), 1u) << route.who << " has no route";
            EXPECT_GE(point->Child(0)->ChildCount(), route.least) << route.who;
        }

        // Wagons, barrows and trucks keep to the roads and yards; the boat sails and the investor walks.
        std::vector<MeshRenderer*> slabs;
        for (const char* ground : {"Roads", "Yards"})
            for (MeshRenderer* slab : map->Find(ground)->GetComponentsInChildren<MeshRenderer>())
                slabs.push_back(slab);
        for (int road : page.vehicleRoads)
            EXPECT_EQ(OffPaving(slabs, *paths->Child(road)), "") << paths->Child(road)->Name() << " leaves the road";
        for (const auto& row : ConfigDecorVehicle::Instance().dataArray()) {
            if (row.ID == "Sailboat" || row.PointIndex.empty()) continue;
            EXPECT_EQ(OffPaving(slabs, *points->Child(row.PointIndex[0])->Child(0)), "")
                << row.ID << " leaves the road";
        }

        // Nothing but the walls takes a ray: taps and the wagons' look-ahead go through the scenery.
        auto colliders = map->GetComponentsInChildren<Collider>(true);
        EXPECT_EQ(colliders.size(), 4u);
        for (Collider* collider : colliders)
            EXPECT_EQ(collider->GetNode().Layer(), Layers::Wall) << collider->GetNode().Name();
        auto fixed = FixedPoints();
        for (int home : page.homes)
            fixed.emplace_back(home, "a home");
        for (const auto& [index, what] : fixed) {
            glm::vec3 from = points->Child(index)->Position() + glm::vec3(0, 1, 0);
            for (glm::vec3 way : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
                EXPECT_TRUE(Physics::Raycast(from, way, 1000, Layers::Mask(Layers::Wall)))
                    << what << " at point " << index << " is outside the camera's walls";
        }
        Destroy(map);
        scene.RunFrame(1.0f / 30);
    }
}
