#pragma once
// The Order tab of the port-order screen. While no port order is chosen it pages through the three on offer (the
// first may be an express order with its own clock to be chosen), to accept one or, after an ad, draw three new ones.
// Once one is chosen it shows the order's stages: what the next batch takes from the seaport storage against what is
// there, the build button, the running batch with its countdown and its ad and gem skips, the claim of a finished
// order, the cancel once a stage is built, and the expiry of an express order that ran out of time.
//
// The screen passes the button events on to it (Accept, Refresh, Cancel, Expire, Build, Claim, SkipByAds, SkipByGem).
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/SeaportData.h"
#include "game/ui/orders/OrderRandomItem.h"
#include "game/ui/orders/RewardOrderDetailInfoItem.h"
#include "game/ui/seaport/ResourceBuildItem.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

class SeaportOrder : public Component {
public:
    // Each time the tab is shown.
    void InitUI();
    void RefreshView();

    void OnClickPreOrder();
    void OnClickNextOrder();

    // The events of the screen's buttons.
    void Accept();
    void Refresh();
    void Cancel();
    void Expire();
    void Build();
    void Claim();
    void SkipByAds();
    void SkipByGem();

    // The selected or accepted order; null before the first draw.
    const std::shared_ptr<Quillon::PortOrder>& PortOrderOrder() const { return _portOrderOrder; }
    const std::vector<Ref<OrderRandomItem>>& OrderItems() const { return _itemsOrder; }
    int GemPrice() const { return _gem; }

    // Template
    Ref<ResourceBuildItem> ProductResource;
    Ref<ResourceBuildItem> FoodResource;
    Ref<ResourceBuildItem> WaterResource;
    Ref<Text> PortOrderName;
    Ref<UIImage> PortOrderImg;
    Ref<UIImage> CustomerImg;
    Ref<Node> StarContainer;
    Ref<Node> StarPrefab;
    Ref<Node> RewardContent;
    Ref<RewardOrderDetailInfoItem> RewardItemPrefab;
    Ref<Text> BuildTimeTxt;
    Ref<Node> ScriptContainer;
    Ref<Text> ScriptTxt;
    Ref<Node> ExpressGroup;
    Ref<Text> LimitTimeExpireTxt;
    Ref<Node> CurrentResourceBuildContent;
    Ref<ResourceBuildItem> CurrentResourceBuildItemPrefab;
    Ref<Node> OrdersInfo;
    Ref<Node> PortOrderContent;
    Ref<OrderRandomItem> PortOrderItemPrefab;
    Ref<Button> LeftBtn;
    Ref<Button> RightBtn;
    Ref<Node> CooldownTimeExpressToChooseGO;
    Ref<Text> CooldownTimeExpressTxt;
    Ref<Node> BuildInfo;
    Ref<Node> BuildingInfo;
    Ref<Node> BuiltInfo;
    Ref<Node> ExpireGO;
    Ref<Node> ProcessContainer;
    Ref<Text> ProcessTxt;
    Ref<UIImage> ProcessImg;
    Ref<Text> NextProcessTxt;
    Ref<Text> RemainingTimeTxt;
    Ref<Text> CooldownTimeExpireTxt;
    Ref<Node> BuildBtn;
    Ref<Node> BuildDisable;
    Ref<Node> ResourceBuildContent;
    Ref<ResourceBuildItem> ResourceBuildItemPrefab;
    Ref<Node> ResourceBuildDisableContent;
    Ref<ResourceBuildItem> ResourceBuildDisableItemPrefab;
    Ref<Button> SkipGemBtn;
    Ref<Text> GemTxt;
    Ref<Node> CancelBtn;
    std::vector<Ref<Node>> BG1;
    std::vector<Ref<Node>> BG2;
    std::vector<Ref<Node>> BGExpress;

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    void UpdateStorage();
    void SelectOrderRandom(OrderRandomItem* orderRandomItem);
    void LoadPortOrderOrder();
    void CreateResourceBuild(const Ref<ResourceBuildItem>& prefab, const Ref<Node>& container);
    void CheckBuildBtnEnable(int product, int food, int water);
    void UpdateProcess(int second);
    void WatchExpiry();
    void Expired();
    void LoadChat();
    bool IsAccepted() const;
    void Page(int step);
    // Seconds the accepted express order has left to be finished.
    int64_t SecondsToComplete() const;

    std::vector<Ref<OrderRandomItem>> _itemsOrder;
    std::vector<Ref<RewardOrderDetailInfoItem>> _itemsReward;
    std::vector<Ref<ResourceBuildItem>> _itemsResource;
    std::vector<Ref<ResourceBuildItem>> _itemsResourceInButton;
    std::vector<Ref<Node>> _itemsStar;
    Ref<OrderRandomItem> selectedOrderItem;
    std::shared_ptr<Quillon::PortOrder> _portOrderOrder;
    std::vector<Subscription> disposables;
    Subscription _checkExpired;
    bool _expiredNow = false;
    int _gem = 0;

public:
    BOOST_DESCRIBE_CLASS(SeaportOrder, (Component),
                         (ProductResource, FoodResource, WaterResource, PortOrderName, PortOrderImg, CustomerImg,
                          StarContainer, StarPrefab, RewardContent, RewardItemPrefab, BuildTimeTxt, ScriptContainer,
                          ScriptTxt, ExpressGroup, LimitTimeExpireTxt, CurrentResourceBuildContent,
                          CurrentResourceBuildItemPrefab, OrdersInfo, PortOrderContent, PortOrderItemPrefab, LeftBtn,
                          RightBtn, CooldownTimeExpressToChooseGO, CooldownTimeExpressTxt, BuildInfo, BuildingInfo,
                          BuiltInfo, ExpireGO, ProcessContainer, ProcessTxt, ProcessImg, NextProcessTxt,
                          RemainingTimeTxt, CooldownTimeExpireTxt, BuildBtn, BuildDisable, ResourceBuildContent,
                          ResourceBuildItemPrefab, ResourceBuildDisableContent, ResourceBuildDisableItemPrefab,
                          SkipGemBtn, GemTxt, CancelBtn, BG1, BG2, BGExpress),
                         (), ())
};
