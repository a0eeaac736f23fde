/*
 * Finds values by string_view without building a string, and hands out copies, so later writes
 * leave them unchanged.
 */
#include "framework/ui/Session.h"

namespace Quillon::UI {

std::any Session::GetSession(std::string_view name) const {
    auto it = _session.find(name);
    return it == _session.end() ? std::any() : it->second;
}

void Session::ClearSession(std::string_view name) {
    if (auto it = _session.find(name); it != _session.end()) _session.erase(it);
}

} // namespace Quillon::UI
