/*
 * Gives a button its press swell, its sounds and its look when disabled. A press on an
 * interactable button stores _touchData, and the up, enter and exit handlers act only while that
 * is set. OnUpdate watches for changes of the interactable state and repeats the sound while the
 * button is held. ScaleTo keeps a single scale tween in _sequence.
 */
#include "game/ui/common/ButtonHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/common/ObjectPoolManager.h"

REGISTER_COMPONENT(ButtonHandler)

void ButtonHandler::OnCreated() {
    _button = Ref<Button>(Get<Button>());
    // Taken once, before any swell, as the base of each later scale.
    _scaleDefault = Root().LocalScale();
    if (!_button) return;
    _button->Transition = _transition;
    // The swell is ours; the button's own would add to it.
    _button->PressedScale = 1;
    _interactable = _button->Interactable;
}

// Factors apply to the default scale, not the current one, so presses do not add up: a default of
// 0.8 and a factor of 1.1 give 0.88 each time.
void ButtonHandler::ScaleTo(float factor) {
    if (_sequence) _sequence->Kill();
    // Only x and y: the interface ignores z, and a flat z would leave the node's matrix without an inverse.
    const glm::vec3 target(factor * _scaleDefault.x, factor * _scaleDefault.y, _scaleDefault.z);
    _sequence = Tweens::Scale(Root(), target, 0.1f);
}

void ButtonHandler::OnPointerDown(const PointerEvent& event) {
    if (!_button || !_button->IsInteractable()) {
        // Dropping the touch makes the following up, enter and exit events do nothing.
        _touchData.reset();
        return;
    }
    _current_TimePlaySound = _default_TimePlaySound;
    PlaySoundBySelected();
    _touchData = TouchData{event, event.position};
    _in = true;
    ScaleTo(_activeScale);
}

void ButtonHandler::OnPointerUp(const PointerEvent&) {
    if (!_touchData) return;
    ScaleTo(_normalScale);
    _in = false;
    _touchData.reset();
}

void ButtonHandler::OnPointerEnter(const PointerEvent&) {
    if (!_touchData) return;
    _in = true;
    ScaleTo(_activeScale);
}

// _touchData is kept, so a finger that slides back in swells the button again.
void ButtonHandler::OnPointerExit(const PointerEvent&) {
    if (!_touchData) return;
    _in = false;
    ScaleTo(_normalScale);
}

void ButtonHandler::OnUpdate(float dt) {
    if (!_button) return;
    const bool interactable = _button->Interactable;
    // Sprite and background change only when the state flips; the state found in OnCreated is the
    // starting point and is not applied.
    if (interactable != _interactable) {
        _interactable = interactable;
        auto* image = dynamic_cast<UIImage*>(_button->TargetGraphic.Get());
        if (!image) image = Get<UIImage>();
        if (_skinData && image) image->Sprite = interactable ? _skinData->PrimarySprite : _skinData->SecondarySprite;
        if (_backgroundBtn) _backgroundBtn->Color = interactable ? _activeBackgroundColor : _inactiveBackgroundColor;
    }
    if (!_in || !interactable || !useHold_Sound) return;
    // With a period of 0.5 and updates of 0.25, two updates count down and the third plays the
    // sound and starts over.
    if (_current_TimePlaySound > 0) {
        _current_TimePlaySound -= dt;
        return;
    }
    _current_TimePlaySound = _default_TimePlaySound;
    PlaySoundBySelected();
}

// Returns to rest at once, without a tween. The running tween is killed first, or it would go on
// changing the scale set here.
void ButtonHandler::Clear() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    _touchData.reset();
    _in = false;
    Root().SetLocalScale(_scaleDefault);
}

// Takes the sound's node from the pool and moves it to the button; null when there is no pool,
// node or audio source.
AudioSource* ButtonHandler::LoadSFX(const std::string& name) {
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return nullptr;
    Ref<Node> sound = pool->Get(SoundFolder + name);
    if (!sound) return nullptr;
    sound->SetPosition(GetNode().Position());
    return sound->GetComponent<AudioSource>();
}

void ButtonHandler::PlaySoundBySelected() {
    const char* names[] = {"Normal", "Open", "Close"};
    const int index = static_cast<int>(_btnSound);
    // The setting's value indexes the names directly, so values outside 0 to 2 play nothing.
    if (index < 0 || index > 2) return;
    if (AudioSource* source = LoadSFX(names[index])) source->Play();
}
