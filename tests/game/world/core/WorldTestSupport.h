#pragma once
// A world on a small map for each test: the economy's fixture (tables, save, clock), a scene, and map templates
// written on the spot with as many spawn points and roads as the test needs.
//
//     TEST_F(WorldTest, ...) {
//         WriteMap({{{0, 0, 1}, {0, 0, 2}}});      // one road of two waypoints
//         Map& map = StartMap();                    // made and through its first frame
//         Frames(3, 0.1f);
//     }
#include "game/model/EconTestSupport.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/world/map/Map.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class WorldTest : public EconTest {
protected:
    static inline const std::string MapPath = "Prefabs/Test/Map";

    void SetUp() override {
        EconTest::SetUp();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        scene.reset();
        Map::SetInstance(nullptr);
        EconTest::TearDown();
    }

    // A template of the given XML under Prefabs/Test/.
    void Template(const std::string& name, const std::string& xml) {
        assets->Write("Prefabs/Test/" + name + ".xml", xml);
    }

    // The map template: points at (i, 0, 0) facing +Z, then the roads, each waypoint a child of its road.
    void WriteMap(const std::vector<std::vector<glm::vec3>>& roads = {}, int points = 8) {
        std::string xml = "<Node name=\"Map\">\n  <Map/>\n  <Node name=\"Points\">\n";
        for (int i = 0; i < points; ++i)
            xml += "    <Node name=\"P" + std::to_string(i) + "\" position=\"" + std::to_string(i) + " 0 0\"/>\n";
        xml += "  </Node>\n  <Node name=\"Paths\">\n";
        for (size_t r = 0; r < roads.size(); ++r) {
            xml += "    <Node name=\"R" + std::to_string(r) + "\">\n";
            for (size_t w = 0; w < roads[r].size(); ++w) {
                const glm::vec3& p = roads[r][w];
                xml += "      <Node name=\"W" + std::to_string(w) + "\" position=\"" + std::to_string(p.x) + " " +
                       std::to_string(p.y) + " " + std::to_string(p.z) + "\"/>\n";
            }
            xml += "    </Node>\n";
        }
        xml += "  </Node>\n  <Node name=\"UIContainer\"/>\n</Node>\n";
        Template("Map", xml);
    }

    // The save as the game has it before any map: write the sheets first, tables are read once per run.
    void EnsureSave() {
        if (_saveLoaded) return;
        LoadSave();
        _saveLoaded = true;
    }

    // Made from its template and through its first frame, unless asked to wait. Loads the save if no test has.
    Map& StartMap(bool runFirstFrame = true) {
        EnsureSave();
        Ref<Node> root = Instantiate(MapPath);
        EXPECT_TRUE(root);
        Map* map = root ? root->GetComponent<Map>() : nullptr;
        EXPECT_NE(map, nullptr);
        if (runFirstFrame) Frames(1, 0.0f);
        return *map;
    }

    // The game ends and starts again on the same save, with a fresh scene and nothing read yet.
    void Restart() {
        scene.reset();
        Map::SetInstance(nullptr);
        NextRun();
        _saveLoaded = false;
        scene = std::make_unique<Scene>();
    }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            scene->RunFrame(dt);
    }

    std::unique_ptr<Scene> scene;

private:
    bool _saveLoaded = false;
};
