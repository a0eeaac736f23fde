#pragma once
// The evolve popup of an owned port-order card: its level and stars, its bonuses now and at the next level, the
// contract pieces held, and the coins and Gold the next level costs on the evolve button (grey while the card cannot
// evolve, a mark at the top level). Evolving keeps the popup open on the new level.
//
//     ViewManager::Instance()->PushView(Popup_PortOrderUpgradeView::PrefabPath(), ViewLayerType::Topmost,
//                                       {std::shared_ptr<Quillon::UserPortOrder>(card), std::function<void()>(after)});
//
// Events: "Evolve"; the base "Close".
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/PortOrderData.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/seaport/PieceItem.h"
#include "game/ui/seaport/ResourceBuildItem.h"
#include "game/ui/seaport/RewardPortOrderUpgardeInfoItem.h"

#include <functional>
#include <memory>
#include <vector>

class UserDataEvent;

class Popup_PortOrderUpgradeController : public Quillon::UI::Controller {};

class Popup_PortOrderUpgradeView : public GameScreen<Popup_PortOrderUpgradeView, Popup_PortOrderUpgradeController> {
public:
    void InitUI() override;
    void RefreshView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    // The evolve areas and the four cost figures, from the balances in hand.
    void CheckRequire();

    const std::vector<Ref<ResourceBuildItem>>& Resources() const { return _resources; }
    const std::vector<Ref<RewardPortOrderUpgardeInfoItem>>& Rewards() const { return _itemsReward; }
    const std::vector<Ref<PieceItem>>& Pieces() const { return _itemsContract; }

    // Template
    Ref<Text> PortOrderName;
    Ref<Text> PortOrderLvl;
    Ref<UIImage> PortOrderImg;
    Ref<Node> StarContainer;
    Ref<Node> StarPrefab;
    Ref<RewardPortOrderUpgardeInfoItem> RewardItemPrefab;
    Ref<Node> RewardContent;
    Ref<Node> ContractContainer;
    Ref<PieceItem> ContractItemPrefab;
    Ref<Node> EvolveGO;
    Ref<Node> EvolveContainer;
    Ref<ResourceBuildItem> ResourceToBuildPrefab;
    Ref<Node> EvolveDisableGO;
    Ref<Node> EvolveDisableContainer;
    Ref<ResourceBuildItem> ResourceDisableToBuildPrefab;
    Ref<Node> EvolveMaxGO;

protected:
    void OnDestroyed() override;

private:
    void OnUserDataEvent(const UserDataEvent& evt);
    const Quillon::ConfigPortOrderData* Row() const;

    std::vector<Ref<Node>> _itemsStar;
    std::vector<Ref<PieceItem>> _itemsContract;
    std::vector<Ref<RewardPortOrderUpgardeInfoItem>> _itemsReward;
    std::vector<Ref<ResourceBuildItem>> _resources;
    std::shared_ptr<Quillon::UserPortOrder> _userPortOrder;
    std::function<void()> _evolveCallback;
    bool _listening = false;

public:
    BOOST_DESCRIBE_CLASS(Popup_PortOrderUpgradeView, (BaseView),
                         (PortOrderName, PortOrderLvl, PortOrderImg, StarContainer, StarPrefab, RewardItemPrefab,
                          RewardContent, ContractContainer, ContractItemPrefab, EvolveGO, EvolveContainer,
                          ResourceToBuildPrefab, EvolveDisableGO, EvolveDisableContainer, ResourceDisableToBuildPrefab,
                          EvolveMaxGO),
                         (), ())
};
