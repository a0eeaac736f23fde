// The game's own product and store templates, as the tables name them: each loads cleanly and carries the parts its
// code reads.
#include "../core/GameTemplatesSupport.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/data/ConfigProductionChain.h"
#include "game/world/products/Package.h"
#include "game/world/products/ProductInProcess.h"
#include "game/world/stores/ConfiguredStore.h"

#include <gtest/gtest.h>

// The kinds come from the loaded table, so a new row is covered without touching the test. ASSERT
// ends the whole test at the first template that fails to load, while EXPECT lets the remaining
// parts be checked.
TEST_F(GameTemplatesTest, EveryStageOfEveryKindIsAProductWithItsLooksInPlace) {
    const auto& kinds = Quillon::ConfigKindOfVineyard::Instance().dataArray();
    ASSERT_FALSE(kinds.empty());
    for (const auto& kind : kinds) {
        for (int stage = 0; stage <= static_cast<int>(ProductType::Product_Packed); ++stage) {
            auto type = static_cast<ProductType>(stage);
            std::string path = Product::GetPrefabPath(kind, type);
            SCOPED_TRACE(path);
            Ref<Node> node = Load(path);
            auto* product = node ? node->GetComponent<Product>() : nullptr;
            ASSERT_TRUE(product);
            EXPECT_TRUE(product->Container && product->Container2);
            for (auto& step : product->ModelFlow)
                EXPECT_TRUE(step);
            // The empty std::any means there is no saved state to restore, and the closing false
            // leaves a vine to grow instead of making it ripe at once.
            product->Init({kind, type, std::any(), false});
            if (type == ProductType::Product_0) {
                auto* vine = dynamic_cast<OriginProductInProcess*>(product);
                ASSERT_TRUE(vine);
                EXPECT_TRUE(vine->_movingObject);
                EXPECT_GE(vine->ProcessModels.size(), 2u);
                // The grow time is split by these ratios, one for each step model, so lists of
                // unequal length would leave a step without its share.
                EXPECT_EQ(vine->ProcessRatios.size(), vine->ProcessModels.size());
                for (auto& step : vine->ProcessModels)
                    EXPECT_TRUE(step);
                EXPECT_GT(vine->MaxTimeToComplete(), 20) << "longer than planting";
            } else if (type == ProductType::Product_Packed) {
                auto* crate = dynamic_cast<Package*>(product);
                ASSERT_TRUE(crate);
                EXPECT_TRUE(crate->Points && crate->Effects && crate->FinishGO);
            } else {
                EXPECT_TRUE(product->DefaultGO && product->DefaultGO->ActiveInHierarchy());
            }
        }
        SCOPED_TRACE(kind.Product0PrefabPath);
        // The same path with "1" appended must hold a plain growing vine, with no seedling to
        // carry, which the failed cast to OriginProductInProcess proves.
        Ref<Node> regrowth = Load(kind.Product0PrefabPath + "1");
        auto* vine = regrowth ? regrowth->GetComponent<ProductInProcess>() : nullptr;
        ASSERT_TRUE(vine);
        EXPECT_FALSE(dynamic_cast<OriginProductInProcess*>(vine));
        for (auto& step : vine->ProcessModels)
            EXPECT_TRUE(step);
        EXPECT_TRUE(Load(kind.Product0PrefabPath + "_Root"));
    }
}

TEST_F(GameTemplatesTest, EveryStoreRowBuildsAStoreWhoseBaysMatchItAndHoldTheirShare) {
    const auto& rows = Quillon::ConfigStorage::Instance().dataArray();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.PrefabPath);
        Ref<Node> node = Load(row.PrefabPath);
        auto* store = node ? node->GetComponent<ConfiguredStore>() : nullptr;
        ASSERT_TRUE(store);
        ASSERT_FALSE(store->SubStores.empty());
        store->Init({static_cast<Map*>(nullptr), row, true});
        // SubStores is the list set in the template and GetSubStores what the store gathered, so
        // equal sizes mean that no bay was lost in between.
        EXPECT_EQ(store->GetSubStores().size(), store->SubStores.size()) << "every bay is found";
        for (auto& bay : store->SubStores) {
            ASSERT_TRUE(bay);
            EXPECT_EQ(bay->TypeName(), store->TypeName() + "Sub");
            // A yard stack calls a tutorial step at its third basket, so a bay of GrapeCollectArea
            // with room for fewer could never reach it.
            EXPECT_GE(bay->MaxProducts(), row.ID == "GrapeCollectArea" ? 3 : 1);
            if (bay->SortType == SortType::Cone) {
                // A cone holds J times the sum 1 to I. With I = 3 and J = 2 that is 2 * 3 * 4 / 2
                // = 12 places, enough for a bay of 12 but not of 13.
                EXPECT_GE(bay->J * bay->I * (bay->I + 1) / 2, bay->MaxProducts()) << "the heap covers the bay";
            }
        }
        if (row.ID == "DeliveryStorage") {
            EXPECT_EQ(store->SubStores.size(), 1u) << "trucks wait at the first bay";
        }
    }
}
