#pragma once
// The developer's cheat panel: a small toggle that can be dragged anywhere on the screen and that opens a card of
// cheat buttons over the game. Each button runs one cheat. Only a build whose settings allow the panel opens it;
// anywhere else the panel hides itself as soon as it is made, and nothing in the game opens it.
//
//     Screen_CheatView::Open();
//
// Events: "ToggleCheat", "OK", and one per cheat, named after it ("AddIncome", "AddPreset1", "NextMap", ...), some
// with their ids as parameters.
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/common/BaseView.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

class Screen_CheatController : public Quillon::UI::Controller {};

class Screen_CheatView : public GameScreen<Screen_CheatView, Screen_CheatController> {
public:
    static constexpr ViewLayerType Layer = ViewLayerType::Highest;

    // Pushes the panel on its layer when the build allows it; false, with nothing shown, otherwise.
    static bool Open();
    // The panel made last, while it lives.
    static Screen_CheatView* Instance() { return s_instance.Get(); }

    // The card of cheat buttons is shown.
    bool _isOpen = false;
    Ref<Node> Container;
    // The draggable toggle, which holds the panel's touch handler.
    Ref<RectTransform> Toggle;
    Ref<::InputField> InputField;
    // With CanUse, order generation and the map's products would read these in place of the machines; CanUse is
    // always off.
    bool CheatProduct = false;
    float productivityPerMinuteCrusher = 0;
    float productivityPerMinuteBlender = 0;
    float productivityPerMinutePasteurize = 0;
    bool SkipAds = false;
    // Shown again when the card closes.
    std::vector<Ref<Node>> _objectsOff;

    bool IsOpening() const { return _isOpen; }
    void OnClickCheat();
    void OnClickOK() {}
    // Moves the toggle by a finger's step from previous to current, in screen pixels, keeping it whole on screen.
    void DragToggle(glm::vec2 previous, glm::vec2 current);

    // The start-of-game preset: workers, the raw-grape wagon, the first crushers bought and upgraded vehicles, with
    // managers and every currency granted.
    static void AddPreset1();

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

private:
    void ShowContainer();
    static void RunCheat(const std::string& name, const EventParams& params);

    static inline Ref<Screen_CheatView> s_instance;
};
BOOST_DESCRIBE_STRUCT(Screen_CheatView, (BaseView),
                      (_isOpen, Container, Toggle, InputField, CheatProduct, productivityPerMinuteCrusher,
                       productivityPerMinuteBlender, productivityPerMinutePasteurize, SkipAds))
