/*
 * Exercises the object pool with a real prefab file in a temporary asset folder. Get hands out an
 * instance, made from a template kept per path when none is waiting, and Add takes it back,
 * inactive and parented to the pool. Templates and waiting objects are kept apart, so clearing and
 * resetting can treat them differently.
 */
#include "game/common/ObjectPoolManager.h"

#include "TempAssets.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
struct ObjectPoolManagerTest : ::testing::Test {
    ObjectPoolManagerTest() {
        assets.Write("Prefabs/Fx/Burst.xml", R"(<Node name="Burst"><Node name="Spark"/></Node>)");
        Time::Reset();
        pool = &scene.CreateNode("ObjectPool").AddComponent<ObjectPoolManager>();
    }

    // Declared before the scene so that it is destroyed after it, and the folder outlasts the
    // nodes made from it.
    TempAssets assets;
    Scene scene;
    // The scene owns the component; this pointer is only for access.
    ObjectPoolManager* pool = nullptr;
};
} // namespace

TEST_F(ObjectPoolManagerTest, TheFirstGetMakesAnInstanceAndGivenBackObjectsComeBackOldestFirst) {
    ASSERT_EQ(ObjectPoolManager::Instance(), pool);
    Ref<Node> a = pool->Get("Prefabs/Fx/Burst");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Name(), "Burst(Clone)");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(pool->ContainsPrefab("Prefabs/Fx/Burst"));
    EXPECT_TRUE(pool->Contains("Prefabs/Fx/Burst"));
    // Only waiting objects count, not those handed out.
    EXPECT_EQ(pool->CountInPool("Prefabs/Fx/Burst"), 0);

    Ref<Node> b = pool->Get("Prefabs/Fx/Burst");
    pool->Add("Prefabs/Fx/Burst", *a);
    pool->Add("Prefabs/Fx/Burst", *b);
    pool->Add("Prefabs/Fx/Burst", *a);
    EXPECT_EQ(pool->CountInPool("Prefabs/Fx/Burst"), 2) << "given back twice, kept once";
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), &pool->GetNode());

    // Objects come back in the order they were returned, active again and detached from the pool.
    Ref<Node> again = pool->Get("Prefabs/Fx/Burst");
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(pool->Get("Prefabs/Fx/Burst"), b);
    EXPECT_EQ(pool->CountInPool("Prefabs/Fx/Burst"), 0);
}

TEST_F(ObjectPoolManagerTest, DestroyedObjectsAndMissingTemplatesGiveNothing) {
    Ref<Node> a = pool->Get("Prefabs/Fx/Burst");
    Ref<Node> b = pool->Get("Prefabs/Fx/Burst");
    pool->Add("Prefabs/Fx/Burst", *a);
    pool->Add("Prefabs/Fx/Burst", *b);
    // The pool is not told of this, so it has to pass over the dead entry when it counts and when
    // it hands out the next object.
    scene.DestroyImmediate(a.Get());
    EXPECT_EQ(pool->CountInPool("Prefabs/Fx/Burst"), 1);
    EXPECT_EQ(pool->Get("Prefabs/Fx/Burst"), b);

    EXPECT_FALSE(pool->Get("Prefabs/Fx/Nothing"));
    // Asking for a missing prefab still leaves an entry for its path, so Contains does not prove
    // that a template exists; ContainsPrefab does.
    EXPECT_TRUE(pool->Contains("Prefabs/Fx/Nothing"));
    EXPECT_FALSE(pool->ContainsPrefab("Prefabs/Fx/Nothing"));
}

TEST_F(ObjectPoolManagerTest, ClearingABundleDropsItsTemplatesAndObjectsInAnyCase) {
    auto burst = pool->GetPrefab("Prefabs/Fx/Burst");
    pool->AddPrefab("Bundles/FX/Spark", burst);
    pool->AddPrefab("bundles/fx/Smoke", burst);
    // Shares only the beginning of the bundle's name and must survive, so the match has to cover
    // the whole folder name.
    pool->AddPrefab("Bundles/FXtra/Keep", burst);
    Ref<Node> spark = pool->Get("Bundles/FX/Spark");
    pool->Add("Bundles/FX/Spark", *spark);
    pool->CheckClearBundle("Fx");
    EXPECT_FALSE(pool->ContainsPrefab("Bundles/FX/Spark"));
    EXPECT_FALSE(pool->ContainsPrefab("bundles/fx/Smoke"));
    EXPECT_TRUE(pool->ContainsPrefab("Bundles/FXtra/Keep"));
    EXPECT_FALSE(pool->Contains("Bundles/FX/Spark"));
    // The Ref turns false once its node is destroyed, and no frame has run in between.
    EXPECT_FALSE(spark) << "pooled objects are destroyed at once";
}

TEST_F(ObjectPoolManagerTest, ResetDestroysThePooledObjectsAndKeepsTheTemplates) {
    Ref<Node> a = pool->Get("Prefabs/Fx/Burst");
    pool->Add("Prefabs/Fx/Burst", *a);
    pool->Reset();
    EXPECT_FALSE(a);
    EXPECT_FALSE(pool->Contains("Prefabs/Fx/Burst"));

    // With the file gone and the asset cache emptied, only the template held by the pool can
    // supply the next instance.
    assets.Remove("Prefabs/Fx/Burst.xml");
    AssetCache::Clear();
    EXPECT_TRUE(pool->Get("Prefabs/Fx/Burst")) << "made from the cached template";
}

TEST_F(ObjectPoolManagerTest, ASecondPoolRemovesItself) {
    Node& second = scene.CreateNode("ObjectPool");
    second.AddComponent<ObjectPoolManager>();
    // A Ref is needed because the plain reference dangles once the extra pool has removed its node
    // during the frame.
    Ref<Node> secondRef(second);
    scene.RunFrame(0.016f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ObjectPoolManager::Instance(), pool);
}
