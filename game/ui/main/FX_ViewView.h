#pragma once
// The reward overlay: a screen over everything, on the UI_FX layer, that plays what a grant brings. Currencies burst
// out of where they were earned and fly to their counters on the top bar; a chest or a time-travel token rises and
// fades; a manager card pops up with its amount; a short text such as "Insufficient Gem!!!" swells as it rises. It
// never changes the game and takes no touch.
//
// Opened once, when the first map starts (FX_ViewController::Instance().InitUI()), and kept for the whole run.
// Callers find it with FX_ViewView::Find(ViewLayerType::UI_FX).
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "game/common/RewardData.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/main/FX_ViewItem.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One effect to play.
struct FX_RewardData {
    // The reward's own id: the manager of a card.
    std::string ID;
    RewardType rewardType = RewardType::Coin;
    // Picks the picture of a chest or a token.
    std::string rewardId;
    double rewardValue = 0;
    double rewardCard_Amount = 0;
};

class FX_ViewController : public Quillon::UI::Controller {
public:
    // The one the map talks to; every overlay also makes its own.
    static FX_ViewController& Instance();

    // Each time a map starts: opens the overlay unless it is already there.
    void InitUI() override;
};

class FX_ViewView : public GameScreen<FX_ViewView, FX_ViewController> {
public:
    Ref<ParticleSystem> _particle_Coin;
    Ref<ParticleSystem> _particle_Star;
    Ref<ParticleSystem> _particle_Gem;
    Ref<ParticleSystem> _particle_Gold;
    Ref<ParticleSystem> _particle_Food;
    Ref<ParticleSystem> _particle_Water;
    Ref<ParticleSystem> _particle_BP_EXP;
    // Part of the look; nothing plays it.
    Ref<ParticleSystem> _particle_TimeToken;
    Ref<FX_ViewItem> _effect_Item;
    Ref<FX_ViewItemCard> _effect_Item_Card;
    Ref<FX_ViewBuyItem> _effect_Buy_Item;

    // The effects of one grant, from a point on the screen (pixels from the top left), or from the middle of the
    // screen. With result lines of the reward's kind (cards, for either kind of card), one effect per line; else
    // one. Nothing plays while the game is still loading. Grants play side by side.
    void PlayFX_Reward(RewardType rewardType, std::optional<glm::vec2> from, const std::string& rewardId,
                       double rewardValue, const std::vector<RewardResultData>& result);
    // The short text rising from the middle of the screen.
    void PlayFX_IAP(const std::string& info);

    // The effects PlayFX_Reward plays for a grant, in order.
    static std::vector<FX_RewardData> EffectsOf(RewardType rewardType, const std::string& rewardId, double rewardValue,
                                                const std::vector<RewardResultData>& result);

private:
    Routine IE_PlayFXReward(std::vector<FX_RewardData> effects, glm::vec2 position);
    void Spray(RewardType rewardType, glm::vec2 position);
    // The spray of a currency, or null for kinds that have none.
    ParticleSystem* ParticleOf(RewardType rewardType) const;
    // Where the top bar shows that currency, from the overlay's centre; none without a bar or a counter.
    std::optional<glm::vec2> CounterOf(RewardType rewardType) const;
    glm::vec2 ToLocal(std::optional<glm::vec2> screenPoint) const;

    // Each spray's own pull, from its template, for when there is no counter to fly to.
    std::unordered_map<const ParticleSystem*, glm::vec3> _restGravity;
};
BOOST_DESCRIBE_STRUCT(FX_ViewView, (BaseView),
                      (_particle_Coin, _particle_Star, _particle_Gem, _particle_Gold, _particle_Food, _particle_Water,
                       _particle_BP_EXP, _particle_TimeToken, _effect_Item, _effect_Item_Card, _effect_Buy_Item))
