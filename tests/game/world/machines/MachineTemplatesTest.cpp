// The game's own machine templates, as the machine table names them: each loads cleanly, carries the machine of its
// kind and the parts the machine looks for, and takes in the model of every evolve stage with the parts its cycle
// uses.
#include "../core/GameTemplatesSupport.h"

#include "engine/scene/Colliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/data/ConfigMachine.h"
#include "game/world/components/ChildAnimEventListener.h"
#include "game/world/components/WalkPath.h"
#include "game/world/machines/MachineInProductionChain_FX.h"
#include "game/world/machines/MachineSelectedOutline.h"
#include "game/world/machines/ModelMachine.h"
#include "game/world/machines/PackingMachine.h"

#include <gtest/gtest.h>

using MachineTemplatesTest = GameTemplatesTest;

TEST_F(MachineTemplatesTest, EveryMachineRowBuildsAMachineWithItsSiteAndEveryModelFitsIt) {
    const auto& rows = Quillon::ConfigMachine::Instance().dataArray();
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ID + " at " + row.PrefabPath);
        Ref<Node> root = Load(row.PrefabPath);
        ASSERT_TRUE(root);
        const bool packing = row.MachineType == MachineType::Packing;
        auto* machine = root->GetComponent<MachineInProductionChain>();
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(dynamic_cast<PackingMachine*>(machine) != nullptr, packing);

        // The tap box is switched off while the machine cannot be built, so it stands on a child of its own.
        auto colliders = root->GetComponentsInChildren<Collider>(true);
        ASSERT_EQ(colliders.size(), 1u);
        EXPECT_NE(&colliders.front()->GetNode(), root.Get());
        EXPECT_EQ(colliders.front()->GetNode().Parent(), root.Get());

        ASSERT_TRUE(machine->_machineHolder);
        EXPECT_EQ(machine->_machineHolder->ChildCount(), 0u);
        ASSERT_TRUE(machine->_paddle);
        EXPECT_FALSE(machine->_paddle->ActiveSelf()) << "the pad shows only when the machine says so";
        for (const auto* effect : {&machine->upgradeFX, &machine->evolveFX, &machine->buildFX}) {
            ASSERT_TRUE(*effect);
            EXPECT_FALSE((*effect)->PlayOnAwake);
        }
        ASSERT_TRUE(machine->upgradeSFX);
        EXPECT_NE(machine->evolveFX->GetNode().GetComponentInChildren<AudioSource>(true), nullptr);
        EXPECT_NE(machine->buildFX->GetNode().GetComponentInChildren<AudioSource>(true), nullptr);
        auto* outline = root->GetComponent<MachineSelectedOutline>();
        ASSERT_NE(outline, nullptr);
        ASSERT_TRUE(outline->_selectedOutline);

        if (packing) {
            auto* bench = dynamic_cast<PackingMachine*>(machine);
            EXPECT_EQ(bench->PointsPackager.size(), 2u);
            for (const auto& point : bench->PointsPackager)
                EXPECT_TRUE(point);
        } else {
            // The manager strolls the path under its stand point.
            ASSERT_EQ(machine->_managerPoints.size(), 1u);
            ASSERT_TRUE(machine->_managerPoints.front());
            auto* walk = machine->_managerPoints.front()->GetComponentInChildren<WalkPath>(true);
            ASSERT_NE(walk, nullptr);
            EXPECT_EQ(walk->Points().size(), 3u);
        }

        const auto& evolve = Quillon::ConfigEvolveMachines::Instance().Index().at(row.ID);
        std::vector<std::string> models{evolve.DefaultPath};
        models.insert(models.end(), evolve.MachinePath.begin(), evolve.MachinePath.end());
        for (const std::string& path : models) {
            SCOPED_TRACE(path);
            Ref<Node> model = Load(path);
            ASSERT_TRUE(model);
            model->SetParent(machine->_machineHolder.Get(), false);
            auto* points = model->GetComponent<ModelMachine>();
            ASSERT_NE(points, nullptr);
            ASSERT_NE(points->Point(0), nullptr);
            auto* fx = model->GetComponent<MachineInProductionChain_FX>();
            ASSERT_NE(fx, nullptr);
            for (const auto* effect : {&fx->_taking_VFX, &fx->_making_VFX, &fx->_finishing_VFX})
                EXPECT_TRUE(*effect);
            for (const auto* sound : {&fx->_taking_SFX, &fx->_making_SFX, &fx->_finishing_SFX})
                EXPECT_TRUE(*sound);
            EXPECT_TRUE(fx->_inputGrape && fx->_outputGrape);
            // The bench takes and drops at the ends of its fixed phases; every other machine on its clip events.
            EXPECT_EQ(model->GetComponent<ChildAnimEventListener>() == nullptr, packing);
            if (!packing) {
                EXPECT_FALSE(points->_inMeshObject.empty());
            }
            Destroy(model);
        }
    }
    scene->RunFrame(0.1f);
    EXPECT_FALSE(Logged("rror")) << logged;
}
