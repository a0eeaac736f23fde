#pragma once
// A button that repeats its action while held: the first repeat 0.3 s after the press, each next one 0.001 s
// sooner than the last, down to 0.005 s, never more than one a frame. Releasing it, inside or outside, sends one
// click, also after repeats; a release in the very frame of the press sends nothing. The target is the first
// IHoldButtonTarget on its own node or above it: the rows that buy, hire and upgrade again and again.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

class IHoldButtonTarget {
public:
    virtual ~IHoldButtonTarget() = default;
    virtual void OnClick() = 0;
    virtual void OnHoldClick() = 0;
};

class HoldButton final : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerEnterHandler,
                         public PointerExitHandler {
public:
    static constexpr float HoldThreshold = 0.3f;
    static constexpr float HoldInterval = 0.1f;
    static constexpr float HoldSpeedAccelerate = 0.001f;
    static constexpr float HoldIntervalMin = 0.005f;

    IHoldButtonTarget* Target() const { return _target; }
    bool IsHolding() const { return _isHolding; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override {}
    // Stops the repeats; the release still clicks.
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    IHoldButtonTarget* FindTarget() const;

    IHoldButtonTarget* _target = nullptr;
    std::shared_ptr<Lifeline> _targetLife;
    float _holdTime = 0;
    float _holdInterval = 0;
    bool _isHolding = false;
};
BOOST_DESCRIBE_STRUCT(HoldButton, (Component), ())
