// The orders screen over the first valley and the real order service, opened as the order board is: the warehouse's
// cells and fill, the random customers with the good-deal mark, an accepted offer followed on its way, the countdown
// with its two skips, and its pictures at every screen size.
#include "../../../engine/render/GlTestContext.h"
#include "OrderBoardFixture.h"

#include "framework/core/TextFormat.h"
#include "game/model/UserData.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/orders/Screen_OrderInfoView.h"

#include <cmath>
#include <vector>

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Plays the orders screen from stock to delivery: a test fills the warehouse and makes offers
// through the fixture, opens the view, taps its nodes, and then checks both the widgets and the
// order record. The view, the service and the warehouse meet in the shared user data, so a service
// call made while the screen is open has to show without reopening it. What the screen should open
// on, such as a running countdown, is therefore set up before OpenScreen.
struct OrdersScreenTest : OrderBoardFixture {
    Screen_OrderInfoView& OpenScreen() {
        // The screen receives the warehouse's update command along with the present products,
        // which is how a later Stock can reach a screen that is already open.
        Screen_OrderInfoView::Show(ShowType::Change, ViewLayerType::Main,
                                   {&Warehouse().UpdateProductsCommand, Warehouse().GetProducts()});
        RunFor(0.4f);
        Screen_OrderInfoView* view = Screen_OrderInfoView::Find(ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Finds a card by the identity of its order, not by its contents, and passes over empty
    // entries. Null means that no card shows this order.
    static Screen_OrderInfoItem* CardOf(Screen_OrderInfoView& view, const OrderPtr& order) {
        for (const auto& card : view.OrderItems())
            if (card && card->Order() == order) return card.Get();
        return nullptr;
    }
};
} // namespace

TEST_F(OrdersScreenTest, TheWarehouseCellsStayInOrderOfTheirJuiceAndKeepTheirLastCount) {
    Stock(12, ProductType::Product_3);
    Screen_OrderInfoView& view = OpenScreen();
    ASSERT_EQ(view.ProductItems().size(), 1u);
    // This reference is kept across the second Stock below, so the existing cell has to survive
    // the arrival of another juice.
    Screen_OrderProductItem& juice = *view.ProductItems().at(ProductType::Product_3);
    EXPECT_EQ(juice._quantity->Value, "12");
    EXPECT_EQ(view.TotalProductTxt->Value, "Total products: 12");
    // The expected text comes from the live capacity, so the test holds whatever size the
    // warehouse has. Rounding comes before the comparison: a share of 99.6 percent becomes 100 and
    // reads "FULL", while 99.4 reads "99%".
    const float percent = std::rint(Warehouse().CapacityPercent() * 100.0f);
    EXPECT_EQ(view.CapacityTxt->Value, percent >= 100 ? "FULL" : TextFormat::Number(percent) + "%");

    // Product_1 arrives after Product_3 but must get the lower sibling index, so adding new cells
    // at the end would fail here.
    Stock(2, ProductType::Product_1);
    ASSERT_EQ(view.ProductItems().size(), 2u);
    EXPECT_LT(view.ProductItems().at(ProductType::Product_1)->GetNode().SiblingIndex(), juice.GetNode().SiblingIndex())
        << "a juice that arrives later still stands in its place";
    EXPECT_EQ(view.TotalProductTxt->Value, "Total products: 14");
}

TEST_F(OrdersScreenTest, TheBestOfferWearsTheMarkAndAnAcceptedOfferIsFollowedOnItsWay) {
    Stock(12);
    const OrderPtr first = Offer(5, {Reward(RewardType::Star, 3), Reward(RewardType::Coin, 500)}, 1.0f);
    // This offer and the next share the highest last argument, 2.0, to cover a tie: only the
    // earlier of them may wear the mark.
    const OrderPtr second = Offer(7, {Reward(RewardType::Coin, 900)}, 2.0f, "Cust_Otis");
    const OrderPtr third = Offer(4, {Reward(RewardType::Coin, 800)}, 2.0f, "Cust_Cafe");
    Batch({first, second, third});
    Screen_OrderInfoView& view = OpenScreen();
    ASSERT_TRUE(Shown(view.OrderRandomInfo));
    EXPECT_FALSE(Shown(view.OrderRandomWaitToCompletedInfo));
    ASSERT_EQ(view.OrderIconItems().size(), 3u);
    // The pointer is taken once and read after each tap, so the screen must refill this one card
    // instead of making another for each customer.
    Screen_OrderInfoItem* card = view.SelectedOrderInfo();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Order(), first);
    EXPECT_EQ(card->Rewards().size(), 2u);
    EXPECT_TRUE(Shown(card->ConfirmSelect));
    EXPECT_FALSE(Shown(card->InProgressContainer));
    EXPECT_FALSE(Shown(card->GoodDealGO));

    TapOn(view.OrderIconItems()[1]->_button);
    EXPECT_EQ(card->Order(), second);
    EXPECT_TRUE(Shown(card->GoodDealGO)) << "the first of the two best";
    EXPECT_EQ(card->Rewards().size(), 1u);
    TapOn(view.OrderIconItems()[2]);
    EXPECT_EQ(card->Order(), third);
    EXPECT_FALSE(Shown(card->GoodDealGO));

    // The third offer is on the card at this point, so the second is selected again before the
    // accept button is pressed.
    TapOn(view.OrderIconItems()[1]);
    TapOn(card->AcceptOrderBtn);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    EXPECT_FALSE(Shown(view.OrderRandomInfo));
    EXPECT_TRUE(Shown(view.OrderRandomWaitToCompletedInfo));
    Screen_OrderInfoItem* delivering = CardOf(view, second);
    ASSERT_NE(delivering, nullptr);
    EXPECT_TRUE(Shown(delivering->InProgressContainer));
    EXPECT_FALSE(Shown(delivering->ConfirmSelect));

    // Three of seven are delivered, which is 42.86 percent. The label cuts this to "42%", while
    // the bar aims at the exact 3/7.
    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 3}});
    // The card is looked up again after the update, not reused, so the checks hold even if the
    // update rebuilds the cards.
    delivering = CardOf(view, second);
    ASSERT_NE(delivering, nullptr);
    EXPECT_EQ(delivering->ProgressTxt->Value, "42%");
    EXPECT_NEAR(delivering->ProgressBar->Target(), 3.0f / 7, 1e-4f);
    EXPECT_EQ(delivering->CurrentDeliveryTxt->Value, "3");
    EXPECT_EQ(delivering->CurrentDeliveryTxt->Color, delivering->CurrentDeliveryTxtSkinData->SecondaryColor);
    EXPECT_EQ(delivering->RequireDeliveryTxt->Value, "/7 Product_3");
    EXPECT_TRUE(Shown(delivering->CancelOrderBtn));
    EXPECT_FALSE(Shown(delivering->ClaimOrderBtn));

    // A frame passes first, so the tap meets the card as it stands after the update.
    Frame();
    TapOn(delivering->CancelOrderBtn);
    EXPECT_TRUE(Orders().OrdersInDelivery.empty());
    EXPECT_TRUE(view.OrderItems().empty());
}

TEST_F(OrdersScreenTest, OrdersOnTheirWayWithNoCustomerAmongThemMakeNoCards) {
    Stock(3);
    // A seaport order puts an entry in OrdersInDelivery that belongs to no random customer. The
    // screen must not take a filled delivery list alone as a reason to hide the offers.
    OrderService::Instance().CreateOrderToBuildSeaport(40);
    ASSERT_FALSE(Orders().Orders.empty());
    OrderService::Instance().AcceptOrder(Orders().Orders.front());
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    Batch({Offer(2, {Reward(RewardType::Coin, 100)})});
    Screen_OrderInfoView& view = OpenScreen();
    EXPECT_TRUE(view.OrderItems().empty());
    EXPECT_TRUE(Shown(view.OrderRandomInfo));
}

TEST_F(OrdersScreenTest, TheCountdownIsSkippedForNineGemsOrAtOnceInPlaceOfAnAd) {
    Stock(6);
    const OrderPtr only = Offer(3, {Reward(RewardType::Coin, 300)});
    Batch({only});
    // Rejecting the only offer leaves no customers and starts the countdown, so the screen opens
    // in its waiting state.
    OrderService::Instance().RejectOrder(only);
    ASSERT_GT(Orders().CooldownTime, 0);
    Screen_OrderInfoView& view = OpenScreen();
    ASSERT_TRUE(Shown(view.OrderRandomWaitToCooldownInfo));
    EXPECT_FALSE(Shown(view.OrderRandomInfo));
    // The expected text uses the time left now, because OpenScreen itself lets time run. F0 prints
    // it without decimals.
    EXPECT_EQ(view.OrderRandomWaitToCooldownTxt->Value,
              TextFormat::Format("New orders avaiable in {0:F0}s", {Orders().CooldownTime}));

    // One gem short of the price of nine, the closest amount that must be refused.
    UserData::Gem.Set(8);
    const float cooldown = Orders().CooldownTime;
    Press("Gems");
    EXPECT_EQ(UserData::Gem.Value(), 8) << "short of the price, nothing happens";
    EXPECT_FLOAT_EQ(Orders().CooldownTime, cooldown);

    // 25 - 9 = 16, so the price is taken exactly once.
    UserData::Gem.Set(25);
    Press("Gems");
    EXPECT_EQ(UserData::Gem.Value(), 16);
    EXPECT_FALSE(Orders().OrdersRandom.empty()) << "the new customers came at once";
    EXPECT_TRUE(Shown(view.OrderRandomInfo));

    // The loop runs over a copy because rejecting an offer changes OrdersRandom, and changing a
    // vector while walking it would break the iteration. With the last offer gone the countdown is
    // back.
    for (const OrderPtr& offer : std::vector<OrderPtr>(Orders().OrdersRandom))
        OrderService::Instance().RejectOrder(offer);
    ASSERT_TRUE(Shown(view.OrderRandomWaitToCooldownInfo));
    Press("Ad");
    EXPECT_FALSE(Orders().OrdersRandom.empty()) << "no ad is shown here";

    // The view needs time to close, so it is looked for only after half a second.
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Screen_OrderInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(OrdersScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    Stock(14, ProductType::Product_3, 35);
    const OrderPtr first = Offer(6, {Reward(RewardType::Star, 4), Reward(RewardType::Coin, 1250)}, 1.2f);
    const OrderPtr second = Offer(4, {Reward(RewardType::Coin, 900), Reward(RewardType::Water, 12)}, 1.6f, "Cust_Otis");
    Batch({first, second});
    Screen_OrderInfoView& view = OpenScreen();
    // The second offer is selected before the first picture, and it is also the one accepted for
    // the next.
    TapOn(view.OrderIconItems()[1]);
    ShootAtEverySize("orders-screen-offers", 0.1f);

    TapOn(view.SelectedOrderInfo()->AcceptOrderBtn);
    // Three of the four wanted are delivered, so the bar is drawn partly filled.
    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 3}});
    ShootAtEverySize("orders-screen-delivery", 0.1f);

    // Ending the delivery and then rejecting every remaining offer leaves only the countdown to
    // draw.
    OrderService::Instance().CancelOrder(second);
    for (const OrderPtr& offer : std::vector<OrderPtr>(Orders().OrdersRandom))
        OrderService::Instance().RejectOrder(offer);
    ShootAtEverySize("orders-screen-cooldown", 0.1f);
}
