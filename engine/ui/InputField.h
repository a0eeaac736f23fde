#pragma once
// A single line of typed text. A tap focuses it; while focused it takes Input::TextTyped() (a backspace character
// deletes, a newline ends the edit) and shows a blinking caret. It ends its edit, with OnEndEdit, on a newline or when
// the pointer goes down anywhere else. The placeholder shows while the text is empty.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    std::string Value;
    Ref<Text> TextComponent;
    Ref<Text> Placeholder;
    // In characters; 0 for none.
    int CharacterLimit = 0;

    Subject<std::string> OnValueChanged;
    Subject<std::string> OnEndEdit;

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();
    // Some field has the keyboard, so the host should keep text input on.
    static bool AnyFocused();

    // Replaces the text, cut to the limit; notifies when it changed.
    void SetValue(std::string value);
    void SetValueWithoutNotify(std::string value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisabled() override;

private:
    void Type(const std::string& typed);
    void ShowValue();
    void ShowCaret();
    std::string Limited(std::string value) const;

    bool _focused = false;
    float _blink = 0;
    Ref<Node> _caret;
};
BOOST_DESCRIBE_STRUCT(InputField, (Selectable), (Value, TextComponent, Placeholder, CharacterLimit))
