#pragma once
// A small map for the character tests: two manager cards (one of them a storage manager), the manager template, a
// card model on the real manager clips, a villager, and stand points with walk paths made on the spot.
#include "../core/WorldTestSupport.h"

#include "engine/scene/Node.h"
#include "game/services/production/NPCManagerService.h"

#include <glm/gtx/norm.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class CharacterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Sheet("ConfigNPCManager",
              "ID\tMachineType\tBuffValueType\tPrefabPath\tUpgradeCost\tUpgradeValue\tCardCost\t"
              "MaxLevel\tSupervisorType\tAreaInCharge\tManagerUnlockType\tUnlockAtMap\n"
              "Mng_Store\t5\tStorageManager\tCards/Mng_Store\t0;5;0\t1;1.1;1.2\t1;2;3\t2\t2\t4\t2\t1\n"
              "Mng_Press\t1\tMachineManager\tCards/Mng_Press\t0;5;0\t1;1.5;2\t1;2;3\t2\t0\t1\t2\t1\n");
        Sheet("ConfigNPCStorageManager", "ID\tNpcManagerId\tStorageCapacity\tMaxQuantity\tFrequency\n"
                                         "1\tMng_Store\t0;23;30\t0;2;3\t0;60;50\n");
        Sheet("ConfigNPCManagerUpgradeRequire", "ID\tLevel\tNumPartNeed\tNumCoinNeed\n"
                                                "1\t1\t1\t0\n");
        assets->Write("Prefabs/MainGame/NPCs/NPC_Manager.xml", R"(<Node name="NPC_Manager">
  <NPCManager _modelHolder="ModelHolder"/>
  <Node name="Collider" position="0 1 0"><CapsuleCollider Radius="0.5" Height="2"/></Node>
  <Node name="ModelHolder"/>
</Node>)");
        assets->Write("Animations/Manager.xml",
                      SourceFile("assets/Prefabs/MainGame/NPCs/Models/Animations/Manager.xml"));
        for (const char* card : {"Mng_Store", "Mng_Press"})
            assets->Write(std::string("Cards/") + card + ".xml", CardModel(card));
        WriteMap({}, 4);
    }

    static std::string SourceFile(const std::string& path) {
        std::ifstream file(std::filesystem::path(SUNPRESS_SOURCE_DIR) / path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // A body whose parts the manager clips move.
    static std::string CardModel(const std::string& name) {
        return R"(<Node name=")" + name + R"(">
  <Animator Controller="Animations/Manager"/>
  <Node name="Body"><Node name="Head"><Node name="EyeL"/><Node name="EyeR"/></Node>
    <Node name="ArmL"/><Node name="ArmR"/><Node name="LegL"/><Node name="LegR"/></Node>
</Node>)";
    }

    // A stand point at the place, with a walk path of the given points (none for no path).
    Node& StandPoint(glm::vec3 at, const std::vector<glm::vec3>& walk) {
        Node& point = scene->CreateNode("Stand");
        point.SetPosition(at);
        if (walk.empty()) return point;
        Node& path = scene->CreateNode("Walk", &point);
        path.AddComponent("WalkPath");
        for (size_t i = 0; i < walk.size(); ++i)
            scene->CreateNode("W" + std::to_string(i), &path).SetPosition(walk[i]);
        return point;
    }

    static void Own(const std::string& id) {
        auto& managers = NPCManagerService::Instance();
        managers.Collect(id, 1);
        managers.Unlock(id);
        ASSERT_TRUE(managers.IsOwned(id)) << id;
    }

    static bool Near(const glm::vec3& a, const glm::vec3& b, float within = 0.05f) {
        return glm::length2(a - b) < within * within;
    }
};
