#pragma once
// The screens' answer to what the economy and the world ask of them. Requests for screens that the game does not
// have yet fall through to the port's do-nothing defaults.
#include "game/services/ScreenPort.h"

class GameScreenPort : public ScreenPort {
public:
    // Installs the port for the run.
    static void Install();

    void ShowLoadMap() override;
    void CloseLoadMap() override;
    void ShowMainGame() override;
    void PlayFX_Reward(RewardType type, const Ref<Node>& from, const std::string& rewardId, double rewardValue,
                       const std::vector<RewardResultData>& result) override;
    void PlayFX_IAP(const std::string& info) override;
    void CloseVineyardInfo() override;
    void CloseStructure() override;
    void ShowNpcManagerInfo(const std::vector<std::shared_ptr<Quillon::UserNPCManager>>& cards,
                            int startIndex) override;
    void ShowMachineInfo(const std::string& machineId) override;
    void ShowOrderInfo() override;
    void ShowBuildSeaport() override;
    void ShowBuildPortOrder() override;
    void ShowStructure(Screen_StructureTab tab, const std::string& machineId) override;
    void ShowVineYardInfo(Screen_VineYardInfoTab tab) override;
    void ShowOpenChest(const std::vector<RewardResultData>& contents) override;
    void ShowFactoryInfo() override;
    void ShowSpecialDelivery() override;
    void ShowVipInvestor() override;
    void ShowShop() override;
    bool IsFactoryInfoShown() override;
    void ShowTutorialBlocker() override;
    void RemoveTutorialBlocker() override;
    void ShowTutorial(bool useRightNpc) override;
    void CloseTutorial() override;
};
