// The order board over the first valley and the real order service, driven by taps on its buttons: a random order
// accepted, delivered and claimed, then the board closed; paging the customers, the cards' buttons by reward,
// rejecting and cancelling; skipping the countdown for gems and for an ad; an ad's reward arriving after the board
// has gone; the flash sale's mark and its time left; and the numbers the board prints at their edges.
#include "OrderBoardFixture.h"

#include "game/model/UserData.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/ui/orders/OrderCardParts.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Adds a card lookup to the shared fixture. The tests press the real buttons, then check both
// sides: what the board shows and what the order data holds. Each test sets up its orders before
// opening the board, unless the change under an open board is itself the subject.
struct OrderBoardTest : OrderBoardFixture {
    // The board keeps cards of different types in one list, so the cast picks out the wanted type
    // before the order is compared. Orders match by pointer, so two offers with equal contents
    // stay distinct. The result is null when no such card stands, and it is borrowed from the
    // view: look it up again after the order changes state.
    template <class Card>
    Card* CardOf(Popup_OrderInfoView& view, const OrderPtr& order) {
        for (const Ref<Component>& each : view.OrderItems())
            if (auto* card = dynamic_cast<Card*>(each.Get()); card && card->Order() == order) return card;
        return nullptr;
    }
};
} // namespace

// One order is followed through every state: offered, in delivery, completed, claimed. The batch
// holds just this order, so claiming it leaves nothing to wait for and the countdown begins.
TEST_F(OrderBoardTest, ARandomOrderIsAcceptedFollowedOnItsWayAndClaimed) {
    Stock(12);
    const OrderPtr order = Offer(5, {Reward(RewardType::Star, 3), Reward(RewardType::Coin, 500)});
    Batch({order});
    Popup_OrderInfoView& view = Open();
    EXPECT_EQ(view.TotalProductTxt->Value, "Total products: <color=#FFFFFF>12</color>");
    ASSERT_EQ(view.ProductItems().size(), 1u) << "only the raw juice is listed before a blender is built";
    EXPECT_EQ(view.ProductItems()[0]->_quantity->Value, "12");
    ASSERT_TRUE(Shown(view.OrderRandomInfo));
    OrderInfoItem* offer = view.SelectedOrderInfo();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Order(), order);
    EXPECT_TRUE(Shown(offer->AcceptOrderBtn));
    EXPECT_TRUE(Shown(offer->WatchAdsBtn)) << "coins and stars may be doubled by an ad";
    EXPECT_FALSE(Shown(offer->AcceptByAdsOrderBtn));
    EXPECT_EQ(view.ScriptTxt->Value, order->Chat);

    TapOn(offer->AcceptOrderBtn);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    EXPECT_EQ(Orders().OrdersInDelivery.front(), order);
    EXPECT_FALSE(Shown(view.OrderRandomInfo));
    EXPECT_TRUE(Shown(view.OrderRandomWaitToCompletedInfo)) << "no other customer while this one's juice is on its way";
    // The accepted order is looked up in the list, because the panel that held the selected offer
    // is now hidden.
    OrderInfoItem* delivering = CardOf<OrderInfoItem>(view, order);
    ASSERT_NE(delivering, nullptr);
    EXPECT_TRUE(Shown(delivering->InProcessContainer));
    EXPECT_FALSE(Shown(delivering->ConfirmSelect));

    // Deliveries add up: 2 of 5 gives a fill of 0.4 and "40%", and the 3 that follow make 5 of 5,
    // which completes the order.
    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 2}});
    EXPECT_EQ(delivering->InProcessValueTxt->Value, "DELIVERY: <color=#95B441> 2</color>/5 Raw juice barrel");
    EXPECT_FLOAT_EQ(delivering->InProcessImg->FillAmount, 0.4f);
    EXPECT_EQ(delivering->InProcessValuePercentTxt->Value, "40%");

    OrderService::Instance().UpdateOrderInProcess({StoredProduct{ProductType::Product_Packed, 0, 0, 3}});
    Frame();
    // The card is fetched afresh, since completing the order may have rebuilt the list and left
    // the earlier pointer stale.
    OrderInfoItem* done = CardOf<OrderInfoItem>(view, order);
    ASSERT_NE(done, nullptr) << "the delivered order waits on the board";
    EXPECT_TRUE(Shown(view.CompletedList));
    EXPECT_TRUE(Shown(done->ClaimOrderBtn));
    EXPECT_FALSE(Shown(done->CancelOrderBtn));
    EXPECT_EQ(done->InProcessValuePercentTxt->Value, "100%");

    // The balance is read before the claim so that only the difference counts. The order was
    // accepted without an ad, so its 3 stars arrive undoubled.
    const int64_t stars = UserData::Star.Value();
    TapOn(done->ClaimOrderBtn);
    EXPECT_TRUE(Orders().OrdersCompleted.empty());
    EXPECT_EQ(UserData::Star.Value(), stars + 3);
    EXPECT_FALSE(Shown(view.CompletedList));
    ASSERT_TRUE(Shown(view.OrderRandomWaitToCooldownInfo)) << "the claim ends the batch and starts the countdown";
    EXPECT_EQ(view.OrderRandomWaitToCooldownTxt->Value, "New orders available in 120s");
    EXPECT_EQ(view.GemTxt->Value, "9");

    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Popup_OrderInfoView::Find(ViewLayerType::Main), nullptr);
}

// Three offers cover the button layouts: coins and stars, supplies, and a chest. Their
// coefficients are 1.2, 1.5 and 1.5, so the mark for the best order belongs to the second and not
// to the third.
TEST_F(OrderBoardTest, PagingTheCustomersShowsEachOffersButtonsAndRejectingAndCancellingEndTheBatch) {
    Stock(12);
    RewardOrderData water = Reward(RewardType::Water, 5);
    water.Chance = 0.25f;
    const OrderPtr plain = Offer(4, {Reward(RewardType::Star, 2), Reward(RewardType::Coin, 100)}, 1.2f);
    const OrderPtr supplies =
        Offer(3, {Reward(RewardType::Coin, 80), water, Reward(RewardType::Exp, 4)}, 1.5f, "Cust_Otis");
    const OrderPtr chest = Offer(2, {Reward(RewardType::Chest, 1, "Free")}, 1.5f, "Cust_Cafe");
    Batch({plain, supplies, chest});
    Popup_OrderInfoView& view = Open();
    ASSERT_EQ(view.OrderIconItems().size(), 3u);
    // One card serves the whole batch: paging changes the order it shows, so this reference stays
    // good through the paging below.
    OrderInfoItem& card = *view.SelectedOrderInfo();
    EXPECT_FALSE(view.LeftBtn->Interactable);
    EXPECT_TRUE(view.RightBtn->Interactable);
    EXPECT_FALSE(Shown(view.BestOrder));

    Press("Right");
    EXPECT_EQ(card.Order(), supplies);
    EXPECT_TRUE(Shown(view.BestOrder)) << "the first of the highest coefficients";
    EXPECT_TRUE(Shown(card.AcceptOrderBtn));
    EXPECT_FALSE(Shown(card.WatchAdsBtn)) << "supplies are not doubled";
    EXPECT_FALSE(Shown(card.AcceptByAdsOrderBtn));
    ASSERT_EQ(card.Rewards().size(), 3u);
    EXPECT_EQ(card.Rewards()[0]->ChanceTxt->Value, "");
    EXPECT_EQ(card.Rewards()[1]->TypeTxt->Value, "Beer:");
    EXPECT_EQ(card.Rewards()[1]->ChanceTxt->Value, "25%");
    // The experience reward still has its entry, which is why three are counted above. The node's
    // own flag is read, so a hidden parent could not make this pass.
    EXPECT_FALSE(card.Rewards()[2]->GetNode().ActiveSelf()) << "experience is never shown";

    Press("Right");
    EXPECT_EQ(card.Order(), chest);
    EXPECT_FALSE(Shown(view.BestOrder)) << "a tie keeps the earlier";
    EXPECT_FALSE(view.RightBtn->Interactable);
    EXPECT_TRUE(Shown(card.AcceptByAdsOrderBtn)) << "a chest is accepted through an ad only";
    EXPECT_FALSE(Shown(card.AcceptOrderBtn));
    EXPECT_FALSE(Shown(card.WatchAdsBtn));
    EXPECT_TRUE(Shown(card.ChestImg));
    EXPECT_TRUE(Shown(card.VipGO));
    EXPECT_TRUE(card.Rewards().empty());
    // The button is disabled at the last customer, so the event is sent straight to the view to
    // prove that the handler keeps the index in range by itself.
    view.OnEvent(nullptr, UIEventType::ButtonClicked, "Right", {});
    EXPECT_EQ(view.SelectedIndex(), 2) << "paging past the end does nothing";

    Press("Left");
    // Rejecting one offer keeps it in the batch with its refusal shown, and the customers beside
    // it can still be reached and accepted.
    TapOn(card.RejectOrderBtn);
    EXPECT_TRUE(supplies->IsRejected);
    EXPECT_TRUE(Shown(card.RejectGO));
    EXPECT_FALSE(Shown(card.ConfirmSelect));
    EXPECT_EQ(view.ScriptTxt->Value, supplies->ChatReject);

    Press("Left");
    ASSERT_EQ(card.Order(), plain);
    TapOn(card.AcceptOrderBtn);
    OrderInfoItem* delivering = CardOf<OrderInfoItem>(view, plain);
    ASSERT_NE(delivering, nullptr);
    Frame();
    // The chest offer was never answered, yet it goes too: a cancelled customer's order clears the
    // whole batch, not just itself.
    TapOn(delivering->CancelOrderBtn);
    EXPECT_TRUE(Orders().OrdersInDelivery.empty());
    EXPECT_TRUE(Orders().OrdersRandom.empty()) << "cancelling a customer's order ends the batch";
    EXPECT_GT(Orders().CooldownTime, 0);
    EXPECT_TRUE(Shown(view.OrderRandomWaitToCooldownInfo));
}

TEST_F(OrderBoardTest, TheCountdownIsSkippedForGemsOnlyAboveThePriceAndForAnAd) {
    ReadyAds();
    Stock(6);
    // An empty batch with a positive cooldown is the state that brings up the countdown panel. It
    // is set by hand here because the fixture's batch helper would turn the cooldown off.
    Orders().CooldownTime = 120;
    UserData::Gem.Set(9);
    UserData::OrderData.Raise();
    Popup_OrderInfoView& view = Open();
    ASSERT_TRUE(Shown(view.OrderRandomWaitToCooldownInfo));
    EXPECT_EQ(view.GemTxt->Value, "9");
    EXPECT_TRUE(view.WatchAdsBtn->Interactable);
    EXPECT_FALSE(view.SkipByGemBtn->Interactable) << "a balance equal to the price is not enough";
    UserData::Gem.Set(10);
    Frame();
    EXPECT_FALSE(view.SkipByGemBtn->Interactable) << "it follows the warehouse, not the gems";
    Stock(1);
    EXPECT_TRUE(view.SkipByGemBtn->Interactable);
    // The price for 120 seconds is 9, so 10 gems leave 1.
    TapOn(view.SkipByGemBtn);
    EXPECT_EQ(UserData::Gem.Value(), 1);
    EXPECT_FALSE(Orders().OrdersRandom.empty());
    EXPECT_TRUE(Shown(view.OrderRandomInfo));

    // A second countdown is staged under the open board. The data is changed first and the command
    // run last, so the board redraws from the new values. Sixty seconds cost 8 gems.
    Orders().OrdersRandom.clear();
    Orders().CooldownTime = 60;
    UserData::OrderData.Raise();
    OrderService::Instance().UpdateOrderDataCommand.Execute();
    EXPECT_EQ(view.GemTxt->Value, "8");
    Frame();
    TapOn(view.WatchAdsBtn);
    // The wait outlasts the ad by a second so that its reward has time to arrive. The single gem
    // left must still be there afterwards.
    RunFor(LocalAdCard::Duration + 1.0f);
    EXPECT_FALSE(Orders().OrdersRandom.empty()) << "the watched ad brought the customers";
    EXPECT_EQ(UserData::Gem.Value(), 1);
}

TEST_F(OrderBoardTest, AnAdWatchedToTheEndPaysEvenWhenTheBoardHasClosedMeanwhile) {
    ReadyAds();
    Stock(8);
    const OrderPtr order = Offer(3, {Reward(RewardType::Star, 2), Reward(RewardType::Coin, 100)});
    Batch({order});
    Popup_OrderInfoView& view = Open();
    TapOn(view.SelectedOrderInfo()->WatchAdsBtn);
    RunFor(0.3f);
    // The board goes while the ad is still playing, so the reward cannot depend on the view. From
    // here on the test reads only the order data and its own shared pointer, never the view
    // reference.
    Popup_OrderInfoView::Remove(ViewLayerType::Main);
    RunFor(LocalAdCard::Duration + 1.0f);
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u);
    EXPECT_EQ(Orders().OrdersInDelivery.front(), order);
    EXPECT_EQ(order->Rewards[0].Value, 4) << "doubled, then accepted";
}

TEST_F(OrderBoardTest, TheHarborOrderTheGuideAsksForIsScrolledIntoViewBelowALongList) {
    Stock(3);
    // Delivered orders waiting for their claim come first and push the harbor's request below the fold.
    for (int i = 0; i < 6; ++i) {
        OrderPtr done = Offer(2, {Reward(RewardType::Coin, 100)});
        // A quantity equal to the maximum marks the order as fully delivered, so it can be put
        // among the completed ones without passing through the service.
        done->ProductOrderData->Quantity = done->ProductOrderData->MaxQuantity;
        Orders().OrdersCompleted.push_back(done);
    }
    OrderService::Instance().CreateOrderToBuildSeaport(40);
    ASSERT_EQ(Orders().Orders.size(), 1u);
    const OrderPtr harbor = Orders().Orders.front();
    // The guide's step is set before the board opens, because the scroll to the harbor's card is
    // expected on opening.
    UserData::TutorialData.Value()->CurrentStep = TutorialStep::SeaportAcceptFirstOrder2;
    UserData::TutorialData.Raise();

    Popup_OrderInfoView& view = Open();
    OrderSeaportItem* card = CardOf<OrderSeaportItem>(view, harbor);
    ASSERT_NE(card, nullptr);
    Press("Accept");
    ASSERT_EQ(Orders().OrdersInDelivery.size(), 1u) << "the lifted Accept is in reach";
    EXPECT_EQ(Orders().OrdersInDelivery.front(), harbor);
}

// Cells are compared as one whole list, which fixes their order and also rules out a cell for any
// juice that is not in stock. The total is the sum over both kinds, 2 + 5 = 7.
TEST_F(OrderBoardTest, EveryJuiceTheWarehouseHoldsHasItsCell) {
    Stock(2);
    Stock(5, ProductType::Product_5);
    Popup_OrderInfoView& view = Open();
    std::vector<std::string> cells;
    for (const Ref<Screen_OrderProductItem>& cell : view.ProductItems())
        cells.push_back(cell->_hintText->Value + " " + cell->_quantity->Value);
    EXPECT_EQ(cells, (std::vector<std::string>{"Raw juice barrel 2", "Juice bottle 5"}));
    EXPECT_EQ(view.TotalProductTxt->Value, "Total products: <color=#FFFFFF>7</color>");
}

// The board is already open when the sale starts and ends, so the mark has to follow both changes
// live. No frame runs in between: each change must show at once.
TEST_F(OrderBoardTest, TheFlashSaleMarkShowsTheTimeLeftAndGoesWithTheSale) {
    Popup_OrderInfoView& view = Open();
    EXPECT_FALSE(Shown(view.FlashSaleGO));
    FlashSaleManager& sale = FlashSaleManager::Instance();
    // A sale that began half its length ago.
    UserData::FlashSaleTriggerTick.Set(Time::NowLocalTicks() - ticks::FromSeconds(sale.GetDuration() / 2));
    sale.AcceptFlashSale();
    EXPECT_TRUE(Shown(view.FlashSaleGO));
    // The tolerance covers the clock moving on between setting the start and drawing the bar.
    EXPECT_NEAR(view.FlashSaleProcess->FillAmount, 0.5f, 0.02f);
    sale.CancelFlashSale();
    EXPECT_FALSE(Shown(view.FlashSaleGO));
}

TEST_F(OrderBoardTest, PricesPercentsAndSharesAtTheirEdges) {
    // The price is the largest whole power of 1.62 that fits in the seconds. For 120, the 9th
    // power is about 76.8 and the 10th about 124.5, so 9. At 1.5 even the first power is too big,
    // giving 0, and at 0.5 the negative power is held at 0.
    struct Price {
        float seconds;
        int gems;
    };
    // Whole powers of 1.62; nothing is ever paid back for the last second.
    for (const Price& c : {Price{120, 9}, Price{61, 8}, Price{10, 4}, Price{2, 1}, Price{1.5f, 0}, Price{0.5f, 0}})
        EXPECT_EQ(Popup_OrderInfoView::SkipPrice(c.seconds), c.gems) << c.seconds;
    // Each share lands on a half: 98.5 goes down to 98, 37.5 up to 38. Precision matters: 197/200
    // as a float lies slightly above 0.985, so multiplying in double would miss the tie and give
    // 99.
    struct Fill {
        int held, capacity;
        float shown;
    };
    // Single precision, halves to even.
    for (const Fill& c : {Fill{199, 200, 100}, Fill{197, 200, 98}, Fill{3, 8, 38}, Fill{1, 8, 12}})
        EXPECT_EQ(
            Popup_OrderInfoView::CapacityPercentShown(static_cast<float>(c.held) / static_cast<float>(c.capacity)),
            c.shown)
            << c.held << " of " << c.capacity;
    EXPECT_EQ(OrderCardParts::Fill(0, 0), 1.0f) << "an order for nothing is complete";
    EXPECT_EQ(OrderCardParts::PercentText(OrderCardParts::Fill(0, 0)), "100%");
    // The same eighth, 12.5 percent, reads 12 on the warehouse gauge and 13 on an order card. The
    // two roundings differ, so a shared helper would break one of these checks.
    EXPECT_EQ(OrderCardParts::PercentText(OrderCardParts::Fill(1, 8)), "13%") << "halves away from zero";
}
