/*
 * Writes marker lines when notifier components are enabled. Each OnEnabled builds its text and
 * passes it to Notify, which makes sure the session stamp exists before it writes. The stamp is
 * taken once and shared by all lines of the run.
 */
#include "framework/ui/Utilities/AutomationLogger.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace Quillon {

REGISTER_COMPONENT(AutomationNotifier)
REGISTER_COMPONENT(ViewNotifier)
REGISTER_COMPONENT(ButtonNotifier)

int64_t AutomationLogger::SessionTimeStamp() {
    if (!s_started) {
        // Flag and stamp are set before the first line goes out, because Write prints the stamp.
        s_started = true;
        s_stamp = Time::NowLocalTicks();
        Write("Automation Started");
    }
    return s_stamp;
}

void AutomationLogger::Notify(const std::string& message) {
    SessionTimeStamp();
    Write(message);
}

void AutomationLogger::Write(const std::string& message) { Log::Info("[Auto][Session:{}]{}", s_stamp, message); }

void AutomationNotifier::OnEnabled() { AutomationLogger::Notify(message); }

void ViewNotifier::OnEnabled() { AutomationLogger::Notify("View:" + message); }

void ButtonNotifier::OnEnabled() {
    const glm::vec2 at = NomalizedScreenPos(RectTransformToScreenPoint());
    AutomationLogger::Notify(fmt::format("Button:{}:({:.2f}, {:.2f})", message, at.x, at.y));
}

// The box's pivot, where its position is measured from.
glm::vec2 ButtonNotifier::RectTransformToScreenPoint() const {
    const RectTransform* box = rectTransform ? rectTransform.Get() : Get<RectTransform>();
    if (!box) return {0, 0};
    const glm::vec4 rect = box->ScreenRect();
    // The pivot counts from the bottom while the screen counts from the top, hence 1 - y. A box at
    // (100, 200) sized 80 by 40 with pivot (0.5, 0.25) gives (140, 230).
    return {rect.x + rect.z * box->Pivot.x, rect.y + rect.w * (1 - box->Pivot.y)};
}

glm::vec2 ButtonNotifier::NomalizedScreenPos(glm::vec2 point) {
    return {point.x / static_cast<float>(Screen::Width()), point.y / static_cast<float>(Screen::Height())};
}

} // namespace Quillon
