/*
 * Edits a line of text while its node is the event system's selection. Focus and EndEdit change
 * that selection, which comes back as OnSelect and OnDeselect; without an event system they call
 * these directly. While focused, OnUpdate hands typed characters to Type, which stores them
 * through SetValue, and ShowCaret places the blinking caret node.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Input.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <cmath>

REGISTER_COMPONENT(InputField)

namespace {
int g_focused = 0;
constexpr float BlinkPeriod = 1.0f;
} // namespace

bool InputField::AnyFocused() { return g_focused > 0; }

// Counts decoded characters, not bytes: a limit of 2 keeps "né", three bytes long, whole.
std::string InputField::Limited(std::string value) const {
    if (CharacterLimit <= 0) return value;
    std::u32string chars = DecodeUtf8(value);
    if (chars.size() <= static_cast<size_t>(CharacterLimit)) return value;
    chars.resize(static_cast<size_t>(CharacterLimit));
    return EncodeUtf8(chars);
}

void InputField::SetValue(std::string value) {
    // Cut before comparing: at a limit of 3, "abcd" over "abc" is no change and notifies nobody.
    value = Limited(std::move(value));
    if (value == Value) return;
    Value = std::move(value);
    ShowValue();
    OnValueChanged.Notify(Value);
}

void InputField::SetValueWithoutNotify(std::string value) {
    Value = Limited(std::move(value));
    ShowValue();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    if (auto* events = EventSystem::Current()) {
        events->SetSelected(&GetNode());
    } else {
        OnSelect();
    }
}

void InputField::EndEdit() {
    if (!_focused) return;
    if (auto* events = EventSystem::Current(); events && events->Selected() == &GetNode()) {
        // Clearing the selection calls OnDeselect; calling that directly would leave the node
        // selected, and a later Focus would do nothing.
        events->SetSelected(nullptr);
        return;
    }
    OnDeselect();
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnSelect() {
    if (_focused) return;
    _focused = true;
    ++g_focused;
    _blink = 0;
    ShowCaret();
}

void InputField::OnDeselect() {
    if (!_focused) return;
    // Cleared before the notice, so a listener that calls EndEdit does not end the edit twice.
    _focused = false;
    --g_focused;
    ShowCaret();
    OnEndEdit.Notify(Value);
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    EndEdit();
}

void InputField::OnStart() {
    if (TextComponent) TextComponent->RichText = false;
    ShowValue();
}

void InputField::OnUpdate(float dt) {
    Selectable::OnUpdate(dt);
    if (!_focused) return;
    if (!Input::TextTyped().empty()) Type(Input::TextTyped());
    if (!_focused) return;
    _blink = std::fmod(_blink + Time::UnscaledDeltaTime(), BlinkPeriod);
    ShowCaret();
}

// Edits the end of the text only; what follows a newline in the same batch is dropped. The value
// is set before EndEdit, so OnEndEdit carries the last characters.
void InputField::Type(const std::string& typed) {
    std::u32string chars = DecodeUtf8(Value);
    bool submit = false;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c == U'\b') {
            if (!chars.empty()) chars.pop_back();
        } else if (c == U'\n' || c == U'\r') {
            submit = true;
            break;
        } else if (c >= 0x20 && (CharacterLimit <= 0 || chars.size() < static_cast<size_t>(CharacterLimit))) {
            chars.push_back(c);
        }
    }
    _blink = 0;
    SetValue(EncodeUtf8(chars));
    if (submit) EndEdit();
}

void InputField::ShowValue() {
    if (TextComponent) TextComponent->Value = Value;
    if (Placeholder) Placeholder->GetNode().SetActive(Value.empty());
}

void InputField::ShowCaret() {
    if (!TextComponent) return;
    if (!_caret && _focused) {
        // Made on the first focus and kept, hidden, for later ones.
        Node& node = GetScene().CreateNode("Caret", &TextComponent->GetNode());
        node.AddComponent<RectTransform>();
        auto& image = node.AddComponent<UIImage>();
        image.RaycastTarget = false;
        _caret = Ref<Node>(node);
    }
    if (!_caret) return;
    bool visible = _focused && _blink < BlinkPeriod * 0.5f;
    _caret->SetActive(visible);
    if (!visible) return;
    float height = 0;
    glm::vec2 at = TextComponent->CaretPosition(&height);
    glm::vec4 r = UIFrame::Of(TextComponent->GetNode()).rect;
    auto* rt = _caret->GetComponent<RectTransform>();
    rt->AnchorMin = rt->AnchorMax = {0, 0};
    rt->Pivot = {0, 0};
    // The width is 0.08 of the text size but at least 2: size 20 gives 1.6, so 2; size 50 gives 4.
    rt->SizeDelta = {std::max(2.0f, TextComponent->Size * 0.08f), height};
    // With anchors and pivot at zero this is an offset within the text's box: a caret at 130 in a
    // box starting at 100 goes to 30.
    rt->AnchoredPosition = {at.x - r.x, at.y - r.y};
    if (auto* image = _caret->GetComponent<UIImage>()) image->Color = TextComponent->Color;
}
