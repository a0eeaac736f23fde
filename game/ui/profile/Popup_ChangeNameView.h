#pragma once
// The name change, opened from the profile in its place on the Topmost layer (closing it brings the profile back).
// The first three changes are free; each one after costs 20 gems. A name is 3 to 20 letters, digits, spaces,
// underscores or hyphens; until the typed name is one, neither button can be pressed.
//
//     Popup_ChangeNameView::Show(ShowType::Change, ViewLayerType::Topmost);
//
// Events: "ChangeFree", "ChangePaid".
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"

#include <string>
#include <string_view>
#include <utility>

class Popup_ChangeNameController : public Quillon::UI::Controller {};

class Popup_ChangeNameView : public GameScreen<Popup_ChangeNameView, Popup_ChangeNameController> {
public:
    static constexpr int FreeChanges = 3;
    static constexpr int64_t ChangePrice = 20;

    // Shortest and longest name, inclusive.
    std::pair<int, int> NameLength{3, 20};

    Ref<InputField> _name;
    Ref<Text> _textCurrentName;
    Ref<Text> _textChangeNameFree;
    Ref<Text> _paidText;
    Ref<Text> _paidGemText;
    Ref<Button> _btnChangeFree;
    Ref<Button> _btnChangePaid;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Letters, digits, underscores, hyphens and blanks of any script only, within the length in UTF-16 units.
    static bool IsValidName(std::string_view utf8, std::pair<int, int> length = {3, 20});
    // Judges the typed text and sets the buttons by it.
    void UpdateBtnState(const std::string& text);
    void UpdateUi();
    bool IsValidUserName() const { return _validUserName; }

private:
    bool IsFree() const;
    void SetInteractable();
    // Saves the typed name and counts the change.
    void ChangeName();

    bool _validUserName = false;
};
BOOST_DESCRIBE_STRUCT(Popup_ChangeNameView, (BaseView),
                      (_name, _textCurrentName, _textChangeNameFree, _paidText, _paidGemText, _btnChangeFree,
                       _btnChangePaid))
