#pragma once
// One construction phase in the seaport's build popup: its picture and name, and whichever of its states holds:
// built, waiting to be confirmed, locked behind a map or a machine, or open, where it shows how far the phase's
// order has come, the build button (grey until the order is in) or, while it is being built, the countdown with the
// ad button that takes five minutes off. The buttons call back into the popup, which asks the seaport service.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigSeaportUnlock.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>

class SeaportStateItem : public Component {
public:
    using Callback = std::function<void(SeaportStateItem&)>;

    void Init(const Quillon::ConfigSeaportUnlockData& configSeaportUnlockData, Callback callbackBuild,
              Callback callbackBuildComplete, Callback callbackSkip5Mins);
    // Every part from the saved seaport record.
    void Reload();
    // The grey or the live build button, while no build runs.
    void UpdateStatus();
    // The order's progress: "done/needed" and its share, 0 to 1.
    void UpdateProcessOrder(const std::string& result, float percent);
    // The running build, with that many seconds left.
    void UpdateProcessBuilding(int cooldown);

    void OnClickBuild();
    void OnClickBuildComplete();
    void OnClickSkip5Mins();

    const Quillon::ConfigSeaportUnlockData& ConfigSeaportUnlockData() const { return _configSeaportUnlockData; }

    // Template
    Ref<Text> StateTitleTxt;
    Ref<Text> UnlockRequireTxt;
    Ref<Text> RequireTxt;
    Ref<Text> ProcessTxt;
    Ref<Text> CooldownTxt;
    Ref<UIImage> Icon;
    Ref<UIImage> ProcessImg;
    Ref<Node> CooldownGO;
    Ref<Node> BuildGO;
    Ref<Node> UnlockRequireGO;
    Ref<Node> CompletedGO;
    Ref<Node> BuildBtnDisableGO;
    Ref<Node> BuildBtnGO;
    Ref<Node> BuildCompleteBtnGO;
    Ref<Node> SkipBtnGO;
    Ref<Button> BuildBtn;
    Ref<Button> BuildCompleteBtn;
    Ref<Button> SkipBtn;
    std::string DescriptionNeedToBuildMapToUnlock;
    std::string DescriptionNeedToBuildMachineToUnlock;
    std::string DescriptionNeedToCompleteOrderToBuild;
    std::string DescriptionBuildingProcess;

protected:
    void OnCreated() override;

private:
    bool IsCurrentPhase() const;
    void FollowOrderInDelivery();
    void WriteRequirement();
    void Invoke(const Callback& callback);

    Quillon::ConfigSeaportUnlockData _configSeaportUnlockData;
    Callback _callbackBuild;
    Callback _callbackBuildComplete;
    Callback _callbackSkip5Mins;

public:
    BOOST_DESCRIBE_CLASS(SeaportStateItem, (Component),
                         (StateTitleTxt, UnlockRequireTxt, RequireTxt, ProcessTxt, CooldownTxt, Icon, ProcessImg,
                          CooldownGO, BuildGO, UnlockRequireGO, CompletedGO, BuildBtnDisableGO, BuildBtnGO,
                          BuildCompleteBtnGO, SkipBtnGO, BuildBtn, BuildCompleteBtn, SkipBtn,
                          DescriptionNeedToBuildMapToUnlock, DescriptionNeedToBuildMachineToUnlock,
                          DescriptionNeedToCompleteOrderToBuild, DescriptionBuildingProcess),
                         (), ())
};
