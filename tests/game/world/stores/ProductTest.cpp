/*
 * Checks the looks, layout, growth and movement of products, mostly by reading which scene nodes
 * are active. Looks and Steps turn those flags into lists, so one comparison catches a missing
 * look and a surplus one alike. Growth is driven by hand through UpdateTick with chosen time
 * steps, while shakes and glides run on the frames of the scene. Init decides how a vine starts:
 * fresh, restored from saved data, or forced ripe.
 */
#include "StoreTestSupport.h"

#include "game/world/products/ProductInProcess.h"

namespace {
// The order is the default look, the finished look, then the steps of ModelFlow, so a barrel with
// three steps gives five flags. A part that is not set counts as hidden.
std::vector<bool> Looks(const Product& product) {
    std::vector<bool> shown{product.DefaultGO && product.DefaultGO->ActiveSelf(),
                            product.FinishGO && product.FinishGO->ActiveSelf()};
    for (auto& step : product.ModelFlow)
        shown.push_back(step && step->ActiveSelf());
    return shown;
}
std::vector<bool> Steps(const ProductInProcess& vine) {
    std::vector<bool> shown;
    for (auto& step : vine.ProcessModels)
        shown.push_back(step && step->ActiveSelf());
    return shown;
}
using Shown = std::vector<bool>;
} // namespace

TEST_F(StoreTest, AProductShowsOneLookAtATime) {
    Ref<Product> barrel = Make(ProductType::Product_3);
    EXPECT_EQ(barrel->GetOutProductType(), ProductType::Product_4);
    // Asking for the stage after Product_Packed gives the plain number 7; it neither wraps round
    // nor stops at the last stage.
    EXPECT_EQ(static_cast<int>(Make(ProductType::Product_Packed)->GetOutProductType()), 7);
    EXPECT_EQ(Product::GetPrefabPath(KindRow(), static_cast<ProductType>(7)), "");

    // Step 1 is the fourth flag, after the two fixed looks and step 0.
    barrel->ReplaceModelAtStep(1);
    EXPECT_EQ(Looks(*barrel), (Shown{false, false, false, true, false}));
    barrel->ReplaceModelAtStep(3);
    EXPECT_EQ(Looks(*barrel), (Shown{false, false, false, false, false})) << "past the last step nothing shows";
    barrel->ForceModelToLastStep();
    EXPECT_EQ(Looks(*barrel), (Shown{false, false, false, false, true}));
    barrel->FinalStep();
    // After FinalStep this call changes nothing; otherwise the last step would replace the
    // finished look.
    barrel->ForceModelToLastStep();
    EXPECT_EQ(Looks(*barrel), (Shown{false, true, false, false, false})) << "the finished look stays";
    barrel->Packaged();
    EXPECT_EQ(Looks(*barrel), (Shown{false, true, false, false, false})) << "no look in a crate: the finished one";

    // Without a finished look to fall back on, Packaged must still hide the default one, so the
    // product shows nothing at all.
    barrel->FinishGO = {};
    barrel->DefaultGO->SetActive(true);
    barrel->Packaged();
    EXPECT_EQ(Looks(*barrel), (Shown{false, false, false, false, false}));
}

TEST_F(StoreTest, ACrateLaysOutItsProductsFourToALayerAndSavesOnlyWhatItHolds) {
    ProductList bottles = MakeList(5, ProductType::Product_5);
    Ref<Node> node = Instantiate("T/Crate");
    auto* crate = node->GetComponent<Package>();
    crate->Init({KindRow(), ProductType::Product_Packed, ProductType::Product_5, 5, bottles});
    std::vector<glm::vec3> at;
    for (auto& bottle : crate->Products())
        at.push_back(bottle->GetNode().LocalPosition());
    // The first four fill the corners of the bottom layer, and the fifth starts over at the first
    // corner, one layer height of 0.8 up.
    EXPECT_EQ(at, (std::vector<glm::vec3>{
                      {0.8f, 0, 0.8f}, {0.8f, 0, -0.8f}, {-0.8f, 0, 0.8f}, {-0.8f, 0, -0.8f}, {0.8f, 0.8f, 0.8f}}));

    crate->SetCoinValue(99);
    auto saved = crate->GetData();
    EXPECT_TRUE(saved.IsPackaged);
    EXPECT_EQ(saved.ProductContainType, ProductType::Product_5);
    EXPECT_EQ(saved.QuantityProductContain, 5);
    EXPECT_EQ(saved.CoinValue, 0) << "a crate carries no value of its own in the snapshot";
    EXPECT_EQ(saved.KindOfVineyardID, Kind);

    crate->ClearProducts();
    for (auto& bottle : bottles)
        EXPECT_TRUE(RefCast<Product>(bottle)->IsRemoved());
    // Clearing marks the bottles as removed but keeps the list, so its size does not tell how many
    // are still in use.
    EXPECT_EQ(crate->Products().size(), 5u);
}

TEST_F(StoreTest, AVineGrowsThroughItsStepsByTheirShareOfTheGrowTime) {
    Ref<Node> node = Instantiate("T/Vine"); // ratios 1, 2, 1 over 8 s: steps of 2, 4 and 2 s
    auto* vine = node->GetComponent<ProductInProcess>();
    vine->Init({KindRow(), ProductType::Product_0, std::any(), false});
    EXPECT_EQ(Steps(*vine), (Shown{true, false, false}));
    EXPECT_FALSE(vine->HasStart());
    // Four ticks of 0.5 s make exactly 2 s. Halves and quarters have no rounding error in binary,
    // so the checks can sit right on a step's limit.
    for (int frame = 0; frame < 4; ++frame)
        vine->UpdateTick(0.5f);
    EXPECT_EQ(Steps(*vine), (Shown{true, false, false})) << "2 s is not past the first step";
    EXPECT_TRUE(vine->HasStart());
    // At 2.25 s the first limit of 2 s has been passed. Fifteen more quarters reach exactly 6 s,
    // the limit of the second step, and one more passes it.
    vine->UpdateTick(0.25f);
    EXPECT_EQ(Steps(*vine), (Shown{false, true, false}));
    for (int frame = 0; frame < 15; ++frame)
        vine->UpdateTick(0.25f);
    EXPECT_EQ(vine->CurrentProgress(), 1) << "6 s is not past the second";
    vine->UpdateTick(0.25f);
    EXPECT_EQ(vine->CurrentProgress(), 2);
    EXPECT_FALSE(vine->IsFinished());
    // From 6.25 s, seven quarters reach exactly 8 s. Ripening needs the full time only to be
    // reached, whereas a step must be passed.
    for (int frame = 0; frame < 7; ++frame)
        vine->UpdateTick(0.25f);
    EXPECT_TRUE(vine->IsFinished());
    EXPECT_FALSE(vine->HasStart());
    EXPECT_EQ(vine->GetOrignalData().CurrentTime, 8);

    Ref<Node> flatNode = Instantiate("T/FlatVine"); // ratios summing to 0: a step each frame
    auto* flat = flatNode->GetComponent<ProductInProcess>();
    flat->Init({KindRow(), ProductType::Product_0, std::any(), false});
    flat->UpdateTick(0.1f);
    flat->UpdateTick(0.1f);
    EXPECT_EQ(flat->CurrentProgress(), 2);
    // Running through the steps does not ripen the vine, because that depends on the grow time and
    // only 0.2 s have gone by.
    EXPECT_FALSE(flat->IsFinished());
}

TEST_F(StoreTest, ARestoredOrForcedVineIsRipeAtOnceAndASavedStepIsKeptInRange) {
    Quillon::SaveOriginalProductData saved;
    // The finished flag outweighs the other saved values: a time of 1 s and step 0 would otherwise
    // bring back a young vine.
    saved.IsFinish = true;
    saved.CurrentTime = 1;
    saved.CurrentProgress = 0;
    saved.CoinValue = 12;
    Ref<Node> node = Instantiate("T/Vine");
    auto* ripe = node->GetComponent<ProductInProcess>();
    ripe->Init({KindRow(), ProductType::Product_0, saved});
    EXPECT_TRUE(ripe->IsFinished());
    EXPECT_EQ(Steps(*ripe), (Shown{false, false, true}));
    EXPECT_EQ(ripe->CoinValue(), 12);

    saved.IsFinish = false;
    // Step 9 does not exist in a vine of three steps, so it is brought back to the last index, 2,
    // and never used to index the models as it stands.
    saved.CurrentProgress = 9;
    Ref<Node> odd = Instantiate("T/Vine");
    auto* growing = odd->GetComponent<ProductInProcess>();
    growing->Init({KindRow(), ProductType::Product_0, saved});
    EXPECT_EQ(growing->CurrentProgress(), 2);

    Ref<Node> forcedNode = Instantiate("T/Seedling");
    auto* forced = forcedNode->GetComponent<OriginProductInProcess>();
    forced->Init({KindRow("Kind_Slow"), ProductType::Product_0, std::any(), true});
    EXPECT_TRUE(forced->IsFinished());
    EXPECT_FALSE(forced->_movingObject->ActiveSelf()) << "a ripe vine has grown over its seedling";
}

TEST_F(StoreTest, APlantedVineStepsOnlyOnceItsSeedlingIsBackButRipensOnTime) {
    Ref<Node> node = Instantiate("T/Seedling"); // 10 s, three equal steps
    auto* vine = node->GetComponent<OriginProductInProcess>();
    vine->Init({KindRow("Kind_Slow"), ProductType::Product_0, std::any(), false});
    scene->RunFrame(0.016f);
    EXPECT_FALSE(vine->_movingObject->ActiveSelf()) << "hidden until the planter takes it";

    Node& hand = scene->CreateNode("Hand");
    // Only the seedling moves to the hand; the vine's own node stays where it is and goes on
    // counting time.
    vine->AttachTo(hand);
    EXPECT_EQ(vine->_movingObject->Parent(), &hand);
    for (int frame = 0; frame < 30; ++frame)
        vine->UpdateTick(0.1f);
    EXPECT_EQ(vine->CurrentProgress(), 0) << "the steps wait for the seedling";
    vine->BackToParent();
    EXPECT_EQ(vine->_movingObject->Parent()->Name(), "Box");
    // Setting the seedling back moves the vine to step 1 by itself, with no tick in between.
    EXPECT_EQ(vine->CurrentProgress(), 1);
    EXPECT_TRUE(vine->_movingObject->ActiveSelf()) << "planted in the mound";
    // The 3 s spent in the hand count: 3 + 6.8 = 9.8 s, just short of the 10 s needed. Three more
    // ticks give 10.1 s, which leaves room for the rounding of 0.1.
    for (int frame = 0; frame < 68; ++frame)
        vine->UpdateTick(0.1f);
    EXPECT_FALSE(vine->IsFinished());
    EXPECT_EQ(vine->CurrentProgress(), 2) << "its second step began after it was set back";
    EXPECT_FALSE(vine->_movingObject->ActiveSelf()) << "grown over";
    for (int frame = 0; frame < 3; ++frame)
        vine->UpdateTick(0.1f);
    EXPECT_TRUE(vine->IsFinished());
}

TEST_F(StoreTest, AStepModelStillShakingIsNotShakenAgain) {
    Ref<Node> node = Instantiate("T/FlatVine");
    auto* vine = node->GetComponent<ProductInProcess>();
    vine->Init({KindRow(), ProductType::Product_0, std::any(), false});
    // Starts the shake of step 1 in advance, so that the tick entering that step finds it running.
    // The list must then hold 1 once, not twice.
    vine->ChangeModelShake(*vine->ProcessModels[1], 1);
    vine->UpdateTick(0.01f); // to step 1, whose shake is running
    EXPECT_EQ(vine->AlreadyTween(), (std::vector<int>{1}));
    vine->UpdateTick(0.01f); // to step 2: a shake of its own
    EXPECT_EQ(vine->AlreadyTween(), (std::vector<int>{1, 2}));
    // These 0.8 s outlast the shakes, and each must take its index off the list when it ends, or
    // that step could not shake again.
    for (int frame = 0; frame < 40; ++frame)
        scene->RunFrame(0.02f);
    EXPECT_TRUE(vine->AlreadyTween().empty());
}

TEST_F(StoreTest, AMovedProductGlidesFromWhereItStoodAndACrateVanishesAsItLands) {
    Ref<Product> barrel = Make(ProductType::Product_3);
    // The old place has to be saved before the node is moved, since the glide starts from that
    // point.
    barrel->SavePointBeforeSwap();
    barrel->GetNode().SetPosition({4, 0, 0});
    barrel->AnimationTween(0.5f);
    scene->RunFrame(0.01f);
    EXPECT_LT(barrel->Container->Position().x, 1) << "it starts where it stood";
    float highest = 0;
    // Forty frames of 0.02 s outlast the glide of 0.5 s. Container carries the way across and
    // Container2 the hop, so each is checked on its own.
    for (int frame = 0; frame < 40; ++frame) {
        scene->RunFrame(0.02f);
        highest = std::max(highest, barrel->Container2->LocalPosition().y);
    }
    EXPECT_NEAR(barrel->Container->Position().x, 4, 1e-4);
    EXPECT_GT(highest, 2) << "it hops on the way";
    EXPECT_NEAR(barrel->Container2->LocalPosition().y, 0, 1e-4);

    ProductList bottles = MakeList(4, ProductType::Product_5);
    Ref<Node> node = Instantiate("T/Crate");
    auto* crate = node->GetComponent<Package>();
    crate->Init({KindRow(), ProductType::Product_Packed, ProductType::Product_5, 4, bottles});
    crate->SavePointBeforeSwap();
    // The crate has not been moved at all, so it is the end of the animation that hides it, not
    // the distance covered.
    crate->AnimationTween(0.5f);
    for (int frame = 0; frame < 40; ++frame)
        scene->RunFrame(0.02f);
    EXPECT_FALSE(node->ActiveSelf());
}
