// The badge of the main screen's order button follows the order record: the countdown beside the claim mark, the
// delivery's progress, and the waiting mark, whose count is a flag.
#include "../ScreenFixture.h"

#include "game/model/OrderData.h"
#include "game/model/UserData.h"
#include "game/ui/orders/OrderButton.h"

using Quillon::UserData;

namespace {
// Builds the button by hand from bare nodes, then drives it only through the shared order data:
// the test edits the record in place, raises it, and reads the nodes' active state and texts
// straight after. The constructor resets the player's data and wires every reference before the
// first Frame, so no frame runs on a half-wired button. One badge goes through all the stages, so
// each stage starts from what the last one left in the record.
struct OrderButtonTest : ScreenFixture {
    OrderButtonTest() {
        UserData::SetDefaultConfig();
        Node& root = scene.CreateNode("Order");
        badge = &root.AddComponent<OrderButton>();
        badge->CooldownContainer = &scene.CreateNode("Cooldown", &root);
        badge->CooldownOrderTxt = &scene.CreateNode("Text", badge->CooldownContainer.Get()).AddComponent<Text>();
        badge->OrderProcessContainer = &scene.CreateNode("Process", &root);
        badge->OrderProcessImg = &scene.CreateNode("Fill", badge->OrderProcessContainer.Get()).AddComponent<UIImage>();
        badge->OrderCompletedGO = &scene.CreateNode("Completed", &root);
        badge->OrderWaitingContainer = &scene.CreateNode("Waiting", &root);
        badge->OrderWaitingCountTxt =
            &scene.CreateNode("Count", badge->OrderWaitingContainer.Get()).AddComponent<Text>();
        Frame();
    }
    static Quillon::OrderData& Orders() { return *UserData::OrderData.Value(); }
    static std::shared_ptr<Quillon::Order> Order(int delivered, int wanted) {
        // The wanted amount is fixed at creation and the delivered part is added after, so
        // Order(1, 4) has a quarter delivered.
        auto order = Quillon::Order::Make(Quillon::OrderBy::Random, ProductType::Product_3, wanted);
        order->Deliver(delivered);
        return order;
    }
    bool Shown(const Ref<Node>& node) const { return node->ActiveSelf(); }

    OrderButton* badge = nullptr;
};
} // namespace

TEST_F(OrderButtonTest, TheBadgeShowsTheCountdownBesideTheClaimMarkThenTheDeliveryThenTheWaitingFlag) {
    // 42.7 seconds must read "42s": the fraction is cut off, since rounding would give 43.
    Orders().CooldownTime = 42.7f;
    Orders().OrdersCompleted = {Order(3, 3)};
    Orders().OrdersInDelivery = {Order(1, 4)};
    // The fields were changed in place, so this is what tells the badge to read them again.
    UserData::OrderData.Raise();
    EXPECT_TRUE(Shown(badge->CooldownContainer));
    EXPECT_EQ(badge->CooldownOrderTxt->Value, "42s");
    EXPECT_TRUE(Shown(badge->OrderCompletedGO));
    EXPECT_FALSE(Shown(badge->OrderProcessContainer)) << "the claim mark comes first";

    Orders().OrdersCompleted.clear();
    UserData::OrderData.Raise();
    EXPECT_TRUE(Shown(badge->OrderProcessContainer));
    EXPECT_FLOAT_EQ(badge->OrderProcessImg->FillAmount, 0.25f);

    Orders().OrdersInDelivery.clear();
    // A negative time stands for no countdown and must hide its container.
    Orders().CooldownTime = -1;
    Orders().OrdersRandom = {Order(0, 2), Order(0, 5)};
    UserData::OrderData.Raise();
    EXPECT_FALSE(Shown(badge->CooldownContainer));
    EXPECT_TRUE(Shown(badge->OrderWaitingContainer));
    EXPECT_EQ(badge->OrderWaitingCountTxt->Value, "1") << "a flag, not the two customers";
}
