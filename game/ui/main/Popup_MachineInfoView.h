#pragma once
// The popup of one machine of the production chain, where it is built, upgraded and evolved ("Optimize" to the
// player). It names the machine and the products it takes and gives, offers the machines that work the same step side
// by side and the previous and next machine of its line, and shows the manager card that runs it: tapping that opens
// the manager's card. While it is open the camera rests on the machine, whose outline is lit; the world runs on
// behind it, and the popup swallows touches.
//
// It replaces the main game screen on the Main layer; closing it goes back there.
//
//     Popup_MachineInfoView::Open("CrusherMachine_1");                     // from the world, a marker, a mission
//     Popup_MachineInfoView::Show(row, true);                              // stepping from another machine's popup
//     Popup_MachineInfoView::Show(ShowType::Change, ViewLayerType::Main, {row, false});
//
// Events: "ClosePopup_MachineInfoView", "Build", "Upgrade", "Hold_Upgrade", "Evolve", "Hold_Evolve", "PrevMachine",
// "NextMachine", "Manager".
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigProductionChain.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/GrayScaleImage.h"
#include "game/ui/main/MachineInLineButton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {
class UserMachineData;
}

class Popup_MachineInfoController : public Quillon::UI::Controller {};

class Popup_MachineInfoView : public GameScreen<Popup_MachineInfoView, Popup_MachineInfoController> {
public:
    // Header
    Ref<Text> _nameText;
    Ref<Text> _incomeText;
    Ref<Node> _incomeIcon;
    Ref<Text> _processingText;
    // The manager's slot: the whole slot hides for a machine that takes no manager.
    Ref<Node> _npcSlot;
    Ref<UIImage> _npcAvatar;
    Ref<Text> _npcLevel;
    Ref<Graphic> _npcBG;
    glm::vec4 _npcBGActiveColor{1};
    glm::vec4 _npcBGInactiveColor{1};
    std::vector<Ref<GrayScaleImage>> _grayScaleImageForNPC;
    Ref<Node> _questionMarkGO;
    Ref<Node> _npcNotification;
    // Routing
    Ref<UIImage> _inputIcon;
    Ref<UIImage> _outputIcon;
    std::vector<Ref<MachineInLineButton>> _machinesInLine;
    Ref<Node> _machinesInLineGroup;
    Ref<Button> _prevButton;
    Ref<Button> _nextButton;
    // Upgrade panel
    Ref<UIImage> _upgradeIcon;
    Ref<Text> _upgradeLabel;
    Ref<Text> _upgradeLevelText;
    Ref<Text> _upgradeMilestoneText;
    Ref<Text> _upgradePrice;
    Ref<FlexibleUIText> _upgradePriceTextSkin;
    Ref<Text> _upgradeIncomeMultiplier;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _upgradeProgressBar;
    Ref<Button> _upgradeBtn;
    Ref<Text> _upgradeTitle;
    Ref<FlexibleUIText> _upgradeTitleTextSkin;
    Ref<ParticleSystem> _upgradeParticle;
    // Evolve panel
    Ref<UIImage> _evolveIcon;
    Ref<Text> _evolveLabel;
    Ref<Text> _evolveLevelText;
    Ref<Text> _evolveMilestoneText;
    Ref<Text> _evolvePrice;
    Ref<FlexibleUIText> _evolvePriceTextSkin;
    Ref<Button> _evolveBtn;
    Ref<Button> _evolveBtnAtMilestone;
    Ref<Text> _evolveBtnTxt;
    Ref<FlexibleUIText> _evolveTxt_SkinData;
    Ref<Text> _evolveNPCHint;
    Ref<Node> _evolveMilestoneContainer;
    Ref<ParticleSystem> _evolveParticle;
    // Build panel
    Ref<UIImage> _buildIcon;
    Ref<Text> _buildDescription;
    Ref<Text> _buildPrice;
    Ref<FlexibleUIText> _buildPriceTextSkin;
    Ref<Button> _buildBtn;
    Ref<Node> _buildPanel;
    Ref<Node> _upgradePanel;
    Ref<Node> _evolvePanel;

    // Opening: parameters [the machine's row, whether stepped to from another machine's popup].
    using GameScreen::Show;
    static void Show(const Quillon::ConfigMachineData& row, bool fromAnotherMachine);
    // The machine of the id, from the world, a marker or a mission; an id without a row opens nothing.
    static void Open(const std::string& machineId);

    void InitUI() override;
    void RefreshView() override;
    void UpdateView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    // Outline off and the camera back, then the usual close.
    void Close(std::function<void()> callBack, bool playAnimOut) override;
    using GameScreen::Close;

    const std::string& MachineId() const { return _configMachineData.ID; }
    const std::optional<std::string>& PrevMachineId() const { return _prevMachineID; }
    const std::optional<std::string>& NextMachineId() const { return _nextMachineID; }

private:
    void DrawRouting();
    void DrawNeighbours(const Quillon::ConfigMachineRoutingData& routing);
    void DrawManagerSlot();
    void DrawUpgradePanel();
    void DrawEvolvePanel();
    void DrawBuildPanel();
    void SetBuildState();
    void SetUpgradeState();
    void SetEvolveState();
    bool HasManager() const;
    void Outline(bool lit);
    void StepTo(const std::optional<std::string>& machineId);
    void OpenManager();
    void DoUpgrade();
    void DoEvolve();
    void DoBuild();

    Quillon::ConfigMachineData _configMachineData;
    std::shared_ptr<Quillon::UserMachineData> _userMachineData;
    Quillon::ConfigNPCManagerData _configNPCManagerData;
    std::optional<std::string> _prevMachineID;
    std::optional<std::string> _nextMachineID;
    float _timePlay_UpgradeFX = 0;
    float _timePlay_EvolveFX = 0;
    bool _fromAnotherMachine = false;
    bool _hasRow = false;
    bool _barShown = false;
};
BOOST_DESCRIBE_STRUCT(Popup_MachineInfoView, (BaseView),
                      (_nameText, _incomeText, _incomeIcon, _processingText, _npcSlot, _npcAvatar, _npcLevel, _npcBG,
                       _npcBGActiveColor, _npcBGInactiveColor, _grayScaleImageForNPC, _questionMarkGO, _npcNotification,
                       _inputIcon, _outputIcon, _machinesInLine, _machinesInLineGroup, _prevButton, _nextButton,
                       _upgradeIcon, _upgradeLabel, _upgradeLevelText, _upgradeMilestoneText, _upgradePrice,
                       _upgradePriceTextSkin, _upgradeIncomeMultiplier, _upgradeProgressBar, _upgradeBtn, _upgradeTitle,
                       _upgradeTitleTextSkin, _upgradeParticle, _evolveIcon, _evolveLabel, _evolveLevelText,
                       _evolveMilestoneText, _evolvePrice, _evolvePriceTextSkin, _evolveBtn, _evolveBtnAtMilestone,
                       _evolveBtnTxt, _evolveTxt_SkinData, _evolveNPCHint, _evolveMilestoneContainer, _evolveParticle,
                       _buildIcon, _buildDescription, _buildPrice, _buildPriceTextSkin, _buildBtn, _buildPanel,
                       _upgradePanel, _evolvePanel))
