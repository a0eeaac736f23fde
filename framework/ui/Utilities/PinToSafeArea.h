#pragma once
// Keeps a box clear of the display's cut-out: the edge on the cut-out's side for the way the device is held is inset
// by the part of the screen outside the safe area, again each time the device turns.
#include "engine/base/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <boost/describe.hpp>

#include <optional>

namespace Quillon {

class PinToSafeArea : public Component {
public:
    // Nothing happens while it is off.
    bool Enable = false;

    // Applies at once, or at the end of the frame, when the orientation changed since the last time.
    void StartApplySafeArea(bool immediately);
    void ApplySafeArea();

protected:
    void OnCreated() override { StartApplySafeArea(true); }
    void OnUpdate(float /*deltaTime*/) override { StartApplySafeArea(false); }

private:
    Routine DelayApplySafeArea();

    std::optional<ScreenOrientation> lastOrientation;
    Ref<RectTransform> parentRectTransform;
    Ref<RectTransform> safeRectTransform;

public:
    BOOST_DESCRIBE_CLASS(PinToSafeArea, (Component), (Enable), (), ())
};

} // namespace Quillon
