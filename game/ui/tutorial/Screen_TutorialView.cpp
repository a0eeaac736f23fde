/*
 * Lays out the tutorial screen for the saved current step: dimmer, next button, speaking character
 * and message. InitUI and both forms of RefreshView end in RefreshView(bool), which looks the step
 * up in the table and drives the rest. The press-blocking Overlay goes up at the start of each
 * refresh and comes down by a timer or by the end of the pop-in, whichever is first. The pop-in
 * tween is held in sequence, so that a new message or the screen's end can stop it.
 */
#include "game/ui/tutorial/Screen_TutorialView.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/UserData.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_TutorialView)

using namespace Quillon;

namespace {

// The table writes a line break as a backslash and an n.
std::string WithLineBreaks(std::string text) {
    // The search resumes just after the newline put in, so "a\nb" written with four characters
    // becomes three, with b on its own line.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

bool Contains(const std::vector<TutorialStep>& steps, TutorialStep step) {
    return std::ranges::find(steps, step) != steps.end();
}

} // namespace

void Screen_TutorialView::InitUI() {
    BaseView::InitUI();
    RefreshView(UseRightParameter());
}

// Without a parameter the left character speaks.
bool Screen_TutorialView::UseRightParameter() const { return Parameter<bool>(0).value_or(false); }

void Screen_TutorialView::RefreshView() { RefreshView(UseRightParameter()); }

void Screen_TutorialView::RefreshView(bool isUseRight) {
    if (Overlay) Overlay->SetActive(true);
    // TutorialData must hold a value by now, since it is dereferenced unchecked here.
    const TutorialStep step = UserData::TutorialData.Value()->CurrentStep;
    const auto& rows = ConfigTutorial::Instance().Index();
    auto it = rows.find(step);
    const ConfigTutorialData row = it == rows.end() ? ConfigTutorialData{} : it->second;

    if (_nextBtnGO) _nextBtnGO->SetActive(!row.NeedAction);
    ApplyDimmer(step);
    const bool hasMessage = !row.Message.empty();
    if (_messageGroup) _messageGroup->SetActive(hasMessage);
    if (hasMessage) ShowMessage(row.Message, isUseRight);

    Ref<Node> overlay = Overlay;
    // This timer is what lifts the overlay in a step without a message, where no pop-in runs. It
    // holds the overlay's reference and not the screen.
    After(OverlayDuration, [overlay] {
        if (overlay) overlay->SetActive(false);
    });
}

// The next button stands on the lower edge of the bubble that speaks, in its middle, on either side of the screen.
void Screen_TutorialView::CenterNextUnder(const Node& bubble) {
    auto* next = _nextBtnGO ? _nextBtnGO->GetComponent<RectTransform>() : nullptr;
    const auto* box = bubble.GetComponent<RectTransform>();
    const auto* screen = GetNode().GetComponent<RectTransform>();
    if (!next || !box || !screen) return;
    const glm::vec4 b = box->CanvasRect(), s = screen->CanvasRect();
    // The offset runs from the screen's middle: a bubble at x 100 and 400 wide has its middle at
    // 300, which on a screen 1000 wide from 0 gives -200.
    next->AnchoredPosition.x = b.x + b.z / 2 - (s.x + s.z / 2);
}

void Screen_TutorialView::ShowMessage(const std::string& message, bool isUseRight) {
    for (const Ref<Node>& npc : _npcs)
        if (npc) npc->SetActive(false);
    const size_t side = isUseRight ? 1 : 0;
    if (side < _npcs.size() && _npcs[side]) _npcs[side]->SetActive(true);
    if (side >= _messages.size() || !_messages[side]) return;

    Text& label = *_messages[side];
    label.Value = WithLineBreaks(message);
    Node* bubble = label.GetNode().Parent();
    if (!bubble) return;
    // The new text can change the bubble's size, so the layout is rebuilt before its rectangle is
    // read.
    LayoutRebuilder::ForceRebuild(*bubble);
    CenterNextUnder(*bubble);

    // An earlier pop-in still running would fight the new one over the scale.
    KillSequence();
    bubble->SetLocalScale(glm::vec3(0, 0, 1));
    Ref<Screen_TutorialView> self(this);
    sequence = Tweens::Scale(*bubble, glm::vec3(1), PopInDuration);
    sequence->SetEase(Ease::OutBack).OnComplete([self] {
        if (!self) return;
        if (self->Overlay) self->Overlay->SetActive(false);
        self->sequence.reset();
    });
}

void Screen_TutorialView::ApplyDimmer(TutorialStep step) {
    if (!_dimmer) return;
    // The colour is saved once, before the first overwrite; read later, it could be the world
    // colour and the normal one would be lost.
    if (!_dimColorRead) {
        _dimColor = _dimmer->Color;
        _dimColorRead = true;
    }
    const bool clear = Contains(_clearSteps, step);
    const bool world = Contains(_worldSteps, step);
    _dimmer->GetNode().SetActive(!clear);
    _dimmer->Color = world ? _worldDimColor : _dimColor;
    // In a world step the dimmer may stay visible, but taps pass through it.
    _dimmer->RaycastTarget = !world;
}

bool Screen_TutorialView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                  const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CompleteTutorial") TutorialManager::Instance().CompleteCurrentTutorial();
    // The base gets the event as well, even after the step was completed.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_TutorialView::KillSequence() {
    if (sequence && sequence->IsActive()) sequence->Kill();
    sequence.reset();
}

void Screen_TutorialView::OnDestroyed() {
    KillSequence();
    BaseView::OnDestroyed();
}
