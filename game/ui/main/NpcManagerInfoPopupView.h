#pragma once
// One manager card at a time from a list, with arrows to page through it: rarity, name, portrait and level, the icon
// of what the manager runs, the expertise line, the parts collected, the values now and at the next level with the
// automation switch, and the button that unlocks or upgrades the card. Any change of the manager cards, made here or
// elsewhere, redraws it. Pushed on the Topmost layer over whatever is open; it swallows touches.
//
//     NpcManagerInfoPopupView::Open({NPCManagerService::Instance().GetInfo("Mng_Crusher_1")}, 0);
//     NpcManagerInfoPopupView::Show(ShowType::Push, ViewLayerType::Topmost, {NpcManagerInfoPopupData{0, cards}});
//
// Events: "BtnEventNameUnlock", "OnClickChangeIndex" (the step, "1" or "-1").
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/common/GrayScaleImage.h"
#include "game/ui/main/AttributeStat.h"
#include "game/ui/main/ButtonUnlock.h"
#include "game/ui/main/RarityComp.h"

#include <memory>
#include <string>
#include <vector>

class NpcManagerInfoPopupController : public Quillon::UI::Controller {
public:
    const std::shared_ptr<Quillon::UserNPCManager>& UserNPCManager() const { return _dat; }
    void SetData(std::shared_ptr<Quillon::UserNPCManager> dat) { _dat = std::move(dat); }
    // Unlocks the shown card when it can, else upgrades it when it can; nothing otherwise.
    void Click();

private:
    std::shared_ptr<Quillon::UserNPCManager> _dat;
};

class NpcManagerInfoPopupView : public GameScreen<NpcManagerInfoPopupView, NpcManagerInfoPopupController> {
public:
    Ref<RarityComp> _rarityComp;
    Ref<AttributeStat> attributeStat;
    Ref<Text> _npcManagerName;
    Ref<Text> _decs;
    Ref<Text> _curLevel;
    Ref<Text> _levelProgress;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _levelProgressBar;
    Ref<ButtonUnlock> _btnUnlock;
    Ref<UIImage> _img_ManagerAvatar;
    Ref<UIImage> _img_MachineIcon;
    Ref<Text> _txt_ButtonTitle;
    Ref<Node> btn_Right;
    Ref<Node> btn_Left;
    Ref<GrayScaleImage> _grayScaleImg;
    Ref<Node> _go_Glow;

    // Opened from a screen on the Main layer: pushed on the Topmost layer, and the main game screen asked to close.
    static void Show(ShowType showType, ViewLayerType layer, ViewParams parameters = {});
    // Opened over whatever is there (a card of the manager screen, a manager in the world): pushed on the Topmost layer
    // at the card of startIndex.
    static void Open(std::vector<std::shared_ptr<Quillon::UserNPCManager>> cards, int startIndex);

    void InitUI() override;
    void RefreshView() override { UpdateInfo(); }
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Draws the card at currentIndex.
    void UpdateInfo();
    void OnClickChangeIndex(int NextIndex);

    int CurrentIndex() const { return currentIndex; }
    const std::string& ShownId() const { return _id; }

private:
    void DrawMachineIcon(const Quillon::ConfigNPCManagerData& row);
    void DrawPager();
    void DrawParts(const Quillon::UserNPCManager& user, const std::string& id);

    NpcManagerInfoPopupData curr_Data;
    int currentIndex = 0;
    std::string _id;
    // The bar is set outright the first time, then eased.
    bool _barShown = false;
};
BOOST_DESCRIBE_STRUCT(NpcManagerInfoPopupView, (BaseView),
                      (_rarityComp, attributeStat, _npcManagerName, _decs, _curLevel, _levelProgress, _levelProgressBar,
                       _btnUnlock, _img_ManagerAvatar, _img_MachineIcon, _txt_ButtonTitle, btn_Right, btn_Left,
                       _grayScaleImg, _go_Glow))
