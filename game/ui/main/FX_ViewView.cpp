/*
 * Chooses and runs the overlay's effect for each granted reward. PlayFX_Reward turns the grant's
 * lines into a list of effects and plays them in a coroutine: chests, tokens and cards one after
 * another on their shared items, other kinds as particle sprays that are not waited for. A spray
 * is pulled towards its counter in the top bar when that counter is visible. Positions pass
 * through ToLocal, so starting points and counters are in the same units.
 */
#include "game/ui/main/FX_ViewView.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/main/Screen_InitializeView.h"
#include "game/ui/main/TopbarView.h"

REGISTER_COMPONENT(FX_ViewView)

namespace {
// About the life of a sprayed particle: long enough to reach the counter it is pulled to.
constexpr float FlightSeconds = 0.9f;

bool IsCard(RewardType type) { return type == RewardType::ManagerCard || type == RewardType::RandomManagerCard; }

// The two card kinds count as one, because a random card may be granted as a line of a definite
// manager's card.
bool SameKind(RewardType call, RewardType line) { return call == line || (IsCard(call) && IsCard(line)); }
} // namespace

// ---- The controller ------------------------------------------------------------------------------------------------

FX_ViewController& FX_ViewController::Instance() {
    static FX_ViewController instance;
    return instance;
}

void FX_ViewController::InitUI() {
    Controller::InitUI();
    // An overlay's own controller is set up with its screen, which is on its way in.
    if (GetView()) return;
    if (!FX_ViewView::Find(ViewLayerType::UI_FX)) FX_ViewView::Show(ShowType::Change, ViewLayerType::UI_FX);
}

// ---- Playing -------------------------------------------------------------------------------------------------------

std::vector<FX_RewardData> FX_ViewView::EffectsOf(RewardType rewardType, const std::string& rewardId,
                                                  double rewardValue, const std::vector<RewardResultData>& result) {
    // A RandomManagerCard call with two ManagerCard lines and a Coin line gives two effects, each
    // with its own line's id and value. With no matching line one effect is still made, so rewards
    // that add nothing to the list are shown too.
    std::vector<FX_RewardData> effects;
    // The list holds every line of the grant so far: only the lines of this reward are its own.
    for (const RewardResultData& line : result)
        if (SameKind(rewardType, line.RewardType))
            effects.push_back({line.ID, rewardType, rewardId, rewardValue, line.Value});
    if (effects.empty()) effects.push_back({{}, rewardType, rewardId, rewardValue, 0});
    return effects;
}

void FX_ViewView::PlayFX_Reward(RewardType rewardType, std::optional<glm::vec2> from, const std::string& rewardId,
                                double rewardValue, const std::vector<RewardResultData>& result) {
    // Nothing is played while the initialize screen is on the main layer.
    if (Screen_InitializeView::Find(ViewLayerType::Main)) return;
    std::vector<FX_RewardData> effects = EffectsOf(rewardType, rewardId, rewardValue, result);
    const glm::vec2 position = ToLocal(from);
    // The coroutine takes the list and the point by value, since it runs on after this call has
    // returned and must not depend on the caller's result.
    RunCoroutine(IE_PlayFXReward(effects, position));
}

void FX_ViewView::PlayFX_IAP(const std::string& info) {
    if (_effect_Buy_Item) _effect_Buy_Item->PlayEffect(RewardType::Gem, 0, info, ToLocal(std::nullopt));
}

Routine FX_ViewView::IE_PlayFXReward(std::vector<FX_RewardData> effects, glm::vec2 position) {
    for (const FX_RewardData& effect : effects) {
        FX_ViewItem* item = nullptr;
        switch (effect.rewardType) {
        case RewardType::Chest:
        case RewardType::TimeTravelToken:
            item = _effect_Item.Get();
            if (item) item->PlayEffect(effect.rewardType, effect.rewardValue, effect.rewardId, position);
            break;
        case RewardType::ManagerCard:
        case RewardType::RandomManagerCard:
            item = _effect_Item_Card.Get();
            if (item) item->PlayEffect(effect.rewardType, effect.rewardCard_Amount, effect.ID, position);
            break;
        default:
            Spray(effect.rewardType, position);
            break;
        }
        if (item) {
            // The items are reused, so the next effect must wait or it would cut this one off:
            // three cards of about a second each take about three seconds. The reference also ends
            // the wait if the item is destroyed meanwhile.
            const Ref<FX_ViewItem> playing(item);
            auto done = [playing] { return !playing || !playing->isPlaying_Animation; };
            co_await Until(done);
        }
        co_await EndOfFrame();
    }
}

void FX_ViewView::Spray(RewardType rewardType, glm::vec2 position) {
    ParticleSystem* particles = ParticleOf(rewardType);
    if (!particles) return;
    if (auto* rect = particles->Get<RectTransform>()) rect->AnchoredPosition = position;
    // Pulled to its counter, the spray arrives there as it fades; without one it falls as its template says.
    const glm::vec3 rest = _restGravity.try_emplace(particles, particles->Gravity).first->second;
    const std::optional<glm::vec2> counter = CounterOf(rewardType);
    // From rest, a constant pull a covers a * t * t / 2, so a is twice the distance over the time
    // squared. A counter 405 units above needs 2 * 405 / 0.81 = 1000. A particle's own starting
    // speed adds to this path.
    particles->Gravity = counter ? glm::vec3(2.0f * (*counter - position) / (FlightSeconds * FlightSeconds), 0) : rest;
    particles->Play();
}

ParticleSystem* FX_ViewView::ParticleOf(RewardType rewardType) const {
    switch (rewardType) {
    case RewardType::Coin:
        return _particle_Coin.Get();
    case RewardType::Star:
        return _particle_Star.Get();
    case RewardType::Gem:
        return _particle_Gem.Get();
    case RewardType::Gold:
        return _particle_Gold.Get();
    case RewardType::Food:
        return _particle_Food.Get();
    case RewardType::Water:
        return _particle_Water.Get();
    case RewardType::BattlePassExp:
        return _particle_BP_EXP.Get();
    default:
        // Exp, port orders and their pieces, and combos show nothing.
        return nullptr;
    }
}

std::optional<glm::vec2> FX_ViewView::CounterOf(RewardType rewardType) const {
    TopbarView* bar = TopbarView::Find(ViewLayerType::Top);
    if (!bar) return std::nullopt;
    Ref<Text> label;
    switch (rewardType) {
    case RewardType::Coin:
        label = bar->_income;
        break;
    case RewardType::Star:
        label = bar->_star;
        break;
    case RewardType::Gem:
        label = bar->_gem;
        break;
    case RewardType::Gold:
        label = bar->_gold;
        break;
    // Food, water and battle pass sprays have no counter here and keep their resting gravity.
    default:
        return std::nullopt;
    }
    auto* rect = label ? label->Get<RectTransform>() : nullptr;
    // A hidden counter is treated as absent, so that no spray flies to a spot where nothing is
    // shown.
    if (!rect || !label->GetNode().ActiveInHierarchy()) return std::nullopt;
    return ToLocal(rect->ScreenCenter());
}

glm::vec2 FX_ViewView::ToLocal(std::optional<glm::vec2> screenPoint) const {
    auto* rect = Get<RectTransform>();
    glm::vec2 local(0);
    // A missing point, or one that cannot be converted, becomes the overlay's centre.
    if (!screenPoint || !rect || !rect->ScreenToLocal(*screenPoint, local)) return glm::vec2(0);
    return local;
}
