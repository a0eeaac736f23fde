#pragma once
// Marker lines in the log for an outside test-automation tool that reads it: "[Auto][Session:<stamp>]<message>",
// written when marked screens and buttons appear. The first line of a run says "Automation Started".
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillon {

class AutomationLogger {
public:
    static void Notify(const std::string& message);
    // The local clock, in ticks of 100 ns, when the logger was first used.
    static int64_t SessionTimeStamp();

private:
    static void Write(const std::string& message);
    static inline int64_t s_stamp = 0;
    static inline bool s_started = false;
};

class AutomationNotifier : public Component {
public:
    std::string message;

protected:
    void OnEnabled() override;

public:
    BOOST_DESCRIBE_CLASS(AutomationNotifier, (Component), (message), (), ())
};

// "View:<message>".
class ViewNotifier : public AutomationNotifier {
protected:
    void OnEnabled() override;

public:
    BOOST_DESCRIBE_CLASS(ViewNotifier, (AutomationNotifier), (), (), ())
};

// "Button:<message>:(x, y)", with the button's place as a fraction of the screen's width and height.
class ButtonNotifier : public AutomationNotifier {
public:
    // The button's box; its own node's when left empty.
    Ref<RectTransform> rectTransform;

    // In pixels from the screen's top left.
    glm::vec2 RectTransformToScreenPoint() const;
    static glm::vec2 NomalizedScreenPos(glm::vec2 point);

protected:
    void OnEnabled() override;

public:
    BOOST_DESCRIBE_CLASS(ButtonNotifier, (AutomationNotifier), (rectTransform), (), ())
};

} // namespace Quillon
