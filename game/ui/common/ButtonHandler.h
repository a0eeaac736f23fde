#pragma once
// The press feedback of the game's buttons: the button swells while pressed inside it and settles when released or
// dragged off, a pooled click sound plays on the press (and again every _default_TimePlaySound while held, with
// useHold_Sound), and the button's look follows whether it can be pressed. It never clicks: the button does that.
//
//     <Button/> <ButtonHandler _btnSound="Open" _backgroundBtn="Body" _inactiveBackgroundColor="#A9A39A"/>
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "game/common/TouchData.h"
#include "game/ui/common/FlexibleUI.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Button;

// Which click sound: "Prefabs/SFX/Normal", "Prefabs/SFX/Open" or "Prefabs/SFX/Close".
enum class BtnSound { Normal = 0, Open = 1, Close = 2 };
BOOST_DESCRIBE_ENUM(BtnSound, Normal, Open, Close)

class ButtonHandler final : public Component,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler {
public:
    static inline const std::string SoundFolder = "Prefabs/SFX/";

    float _default_TimePlaySound = 0.1f;
    // The node that swells; the handler's own when not set.
    Ref<Node> _root;
    // The sprites of the enabled and disabled looks (optional).
    Ref<FlexibleUIButton> _skinData;
    // The body tinted for the enabled and disabled looks (optional).
    Ref<Graphic> _backgroundBtn;
    glm::vec4 _activeBackgroundColor{1};
    glm::vec4 _inactiveBackgroundColor{1};
    float _activeScale = 1.1f;
    float _normalScale = 1;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    bool useHold_Sound = false;
    BtnSound _btnSound = BtnSound::Normal;

    // The audio source of a pooled sound object placed at the button; null when the pool or the template is missing.
    AudioSource* LoadSFX(const std::string& name);
    void PlaySoundBySelected();

    bool IsPressedInside() const { return _in; }
    const std::optional<TouchData>& Touch() const { return _touchData; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;
    void OnDisabled() override { Clear(); }
    void OnDestroyed() override { Clear(); }

private:
    void ScaleTo(float factor);
    void Clear();
    Node& Root() const { return _root ? *_root : GetNode(); }

    Ref<Button> _button;
    std::optional<TouchData> _touchData;
    bool _in = false;
    std::shared_ptr<Tween> _sequence;
    glm::vec3 _scaleDefault{1};
    bool _interactable = true;
    float _current_TimePlaySound = 0;
};
BOOST_DESCRIBE_STRUCT(ButtonHandler, (Component),
                      (_default_TimePlaySound, _root, _skinData, _backgroundBtn, _activeBackgroundColor,
                       _inactiveBackgroundColor, _activeScale, _normalScale, _transition, useHold_Sound, _btnSound))
