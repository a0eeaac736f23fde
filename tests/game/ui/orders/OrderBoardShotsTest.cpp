// The order board at the design size, at 4:3 and at the widest screen, under the top bar, with real orders: the
// customers' offers, an order on its way with one in line, one waiting to be claimed in a flash sale, and the
// countdown. No label
// may be clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "OrderBoardFixture.h"

#include "engine/ui/ScrollRect.h"
#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/TopbarView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct OrderBoardShotsTest : OrderBoardFixture {
    OrderBoardShotsTest() {
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        Stock(14, ProductType::Product_3, 35);
        first = Offer(6, {Reward(RewardType::Star, 4), Reward(RewardType::Coin, 1250)}, 1.2f);
        RewardOrderData water = Reward(RewardType::Water, 12);
        water.Chance = 0.5f;
        second = Offer(4, {Reward(RewardType::Coin, 900), water}, 1.6f, "Cust_Otis");
        third = Offer(3, {Reward(RewardType::Chest, 1, "Free")}, 1.1f, "Cust_Cafe");
        Batch({first, second, third});
    }
    OrderPtr first, second, third;
};
} // namespace

TEST_F(OrderBoardShotsTest, TheCustomersOffers) {
    REQUIRE_GL();
    Popup_OrderInfoView& view = Open();
    Press("Right");
    RunFor(0.2f);
    ASSERT_EQ(view.SelectedOrderInfo()->Order(), second);
    ShootAtEverySize("orders-offers", 0.1f);
    // The chest customer, with the name of the juice popped up over its cell.
    Press("Right");
    TapOn(view.ProductItems().front()->_hintButton);
    RunFor(0.3f);
    ShootAtEverySize("orders-chest", 0.1f);
}

TEST_F(OrderBoardShotsTest, AnOrderOnItsWayAnotherInLineAndTheSeaport) {
    REQUIRE_GL();
    UserData::SeaportData.Value()->UnlockToPhaseId = 1;
    OrderService::Instance().AcceptOrder(first);
    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 2}});
    OrderService::Instance().CreateOrderToBuildSeaport(40);
    OrderService::Instance().AcceptOrder(Orders().Orders.front());
    OrderService::Instance().CreateOrderToBuildSeaport(60);
    NPCManagerService::Instance().Collect("Mng_Storage", 1);
    Popup_OrderInfoView& view = Open();
    ShootAtEverySize("orders-delivery", 0.1f);
    // The seaport's offer, the storage manager and the seaport's status, further down.
    view.ScrollContent->GetComponentInParent<ScrollRect>()->SetNormalizedPosition(1, 0);
    ShootAtEverySize("orders-delivery-end", 0.1f);
}

TEST_F(OrderBoardShotsTest, AnOrderToClaimDuringAFlashSale) {
    REQUIRE_GL();
    OrderService::Instance().AcceptOrder(first);
    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 6}});
    FlashSaleManager& sale = FlashSaleManager::Instance();
    UserData::FlashSaleTriggerTick.Set(Time::NowLocalTicks() - ticks::FromSeconds(sale.GetDuration() / 3));
    sale.AcceptFlashSale();
    Open();
    ShootAtEverySize("orders-claim", 0.1f);
}

TEST_F(OrderBoardShotsTest, TheCountdownToTheNextCustomers) {
    REQUIRE_GL();
    UserData::Gem.Set(25);
    for (const OrderPtr& offer : {first, second, third})
        OrderService::Instance().RejectOrder(offer);
    ASSERT_GT(Orders().CooldownTime, 0);
    Popup_OrderInfoView& view = Open();
    Stock(1);
    EXPECT_TRUE(view.SkipByGemBtn->Interactable);
    ShootAtEverySize("orders-cooldown", 0.1f);
}
