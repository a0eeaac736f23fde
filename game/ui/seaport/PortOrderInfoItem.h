#pragma once
// One port-order card of the collection tab. Not owned, it shows what it still waits for (its map, a story mission,
// its contract pieces) and, once nothing is missing, the unlock button; owned, it shows its level, its rewards, what
// it asks of the storage and how long it loads, with the evolve button until its top level.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/PortOrderData.h"
#include "game/ui/seaport/ResourceBuildItem.h"
#include "game/ui/seaport/RewardPortOrderInfoItem.h"

#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PortOrderInfoItem : public Component {
public:
    void Init(std::shared_ptr<Quillon::PortOrderBase> portOrderBase, std::function<void()> unlockCallback,
              std::function<void()> elvoveCallback);
    void OnClickUnlock();
    void OnClickEvolve();

    const std::shared_ptr<Quillon::PortOrderBase>& Card() const { return _card; }
    bool IsUserData() const { return _isUserData; }

    // Template
    Ref<Node> Info;
    Ref<Node> Require;
    Ref<Node> UnlockGO;
    Ref<Node> DisableGO;
    Ref<Node> EvolveDisableGO;
    Ref<Node> EvolveGO;
    Ref<Node> EvolveMaxGO;
    Ref<RewardPortOrderInfoItem> RewardItemPrefab;
    Ref<Node> RewardContent;
    Ref<ResourceBuildItem> ResourceBuildItemPrefab;
    Ref<Node> ResourceBuildContent;
    Ref<Node> StarContainer;
    Ref<Node> StarPrefab;
    Ref<Text> BuildTimeTxt;
    Ref<Text> PortOrderName;
    Ref<Text> PortOrderLevel;
    Ref<Text> RequireTxt;
    Ref<Text> CurrentPieceTxt;
    Ref<Text> CurrentPieceDisableTxt;
    Ref<Text> CurrentPieceUnlockTxt;
    Ref<UIImage> PortOrderIcon;
    Ref<Button> UnlockBtn;
    Ref<Button> EvolveBtn;
    std::string DestinationCollectPieces;
    std::string DestinationRequireMission;
    std::string DestinationRequireMap;

protected:
    void OnCreated() override;

private:
    void ShowRequirement(const Quillon::ConfigPortOrderData& row);

    std::vector<Ref<RewardPortOrderInfoItem>> _itemsReward;
    std::vector<Ref<Node>> _itemsStar;
    std::vector<Ref<ResourceBuildItem>> _itemsResource;
    std::function<void()> _elvoveCallback;
    std::function<void()> _unlockCallback;
    std::shared_ptr<Quillon::PortOrderBase> _card;
    bool _isUserData = false;

public:
    BOOST_DESCRIBE_CLASS(PortOrderInfoItem, (Component),
                         (Info, Require, UnlockGO, DisableGO, EvolveDisableGO, EvolveGO, EvolveMaxGO, RewardItemPrefab,
                          RewardContent, ResourceBuildItemPrefab, ResourceBuildContent, StarContainer, StarPrefab,
                          BuildTimeTxt, PortOrderName, PortOrderLevel, RequireTxt, CurrentPieceTxt,
                          CurrentPieceDisableTxt, CurrentPieceUnlockTxt, PortOrderIcon, UnlockBtn, EvolveBtn,
                          DestinationCollectPieces, DestinationRequireMission, DestinationRequireMap),
                         (), ())
};
