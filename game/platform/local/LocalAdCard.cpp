/*
 * Plays a timed poster and reports how it ended. Open builds the card and makes it the current
 * one, OnUpdate runs the clock and redraws, and both the timer and the skip button end in Finish.
 * The current card is also what the back-key system looks at in each frame.
 */
#include "game/platform/local/LocalAdCard.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/ViewManager.h"

#include <algorithm>
#include <cmath>
#include <string>

REGISTER_COMPONENT(LocalAdCard)

Ref<LocalAdCard> LocalAdCard::Open(bool rewarded, std::function<void(bool watched)> finished) {
    Ref<Node> root = Instantiate(TemplatePath);
    if (!root) {
        // Without its picture the ad still runs its time, so that the game goes on as with a real one.
        Log::Error("{} is missing: the stand-in ad plays unseen", TemplatePath);
        root = &Scene::Current().CreateNode("LocalAd");
    }
    auto& card = root->AddComponent<LocalAdCard>();
    card._rewarded = rewarded;
    card._finished = std::move(finished);
    card.Show();
    s_current = card;
    return card;
}

void LocalAdCard::HoldBackKeyWhileOpen(Scene& scene) {
    scene.AddSystem(FrameStage::FirstFrame, [] {
        auto* manager = Quillon::UI::ViewManager::Instance();
        if (Current() && manager) manager->TakeBackKey();
    });
}

void LocalAdCard::Show() {
    Node& root = GetNode();
    // A bare node, made when the template is missing, has none of these parts, so Draw tests each
    // one.
    _count = ComponentOf<Text>(root.Find("Card/Timer/Count"));
    _fill = ComponentOf<UIImage>(root.Find("Card/Progress/Fill"));
    _ring = ComponentOf<UIImage>(root.Find("Card/Timer/Fill"));
    if (auto* note = ComponentOf<Text>(root.Find("Card/Note")))
        note->Value = _rewarded ? "Your reward arrives when the ad ends" : "The ad closes by itself";
    if (auto* skip = ComponentOf<Button>(root.Find("Skip"))) skip->OnClick.Subscribe(*this, [this] { Skip(); });
    Draw();
}

void LocalAdCard::OnUpdate(float) {
    // Real seconds: an ad does not run faster when the game does.
    _remaining -= Time::UnscaledDeltaTime();
    if (_remaining <= 0) {
        // Finish destroys this card's node, so nothing here may touch the card afterwards.
        Finish(true);
        return;
    }
    Draw();
}

void LocalAdCard::Draw() {
    // Rounded up: with 2.1 s left the count reads 3, the bar is 0.3 full and the ring 0.7.
    if (_count) _count->Value = std::to_string(static_cast<int>(std::ceil(_remaining)));
    const float left = std::clamp(_remaining / Duration, 0.0f, 1.0f);
    if (_fill) _fill->FillAmount = 1 - left;
    if (_ring) _ring->FillAmount = left;
}

void LocalAdCard::Finish(bool watched) {
    // The first ending takes the handler away, so a later one returns here.
    if (!_finished) return;
    // Moved to a local because the member dies with the node. The handler runs last, when no card
    // is current, so it may open another ad.
    auto finished = std::move(_finished);
    _finished = nullptr;
    if (s_current == this) s_current.Reset();
    GetScene().DestroyImmediate(&GetNode());
    finished(watched);
}
