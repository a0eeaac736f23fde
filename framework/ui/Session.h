#pragma once
// Named values shared by the scripts of the flow graph for the rest of the run: the message a dialog shows, a choice
// made on one screen and read on the next.
#include "framework/core/Lifetime.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Quillon::UI {

class Session : public Single<Session> {
public:
    static Session& GetInstance() { return Instance(); }

    void SetSession(const std::string& name, std::any value) { _session[name] = std::move(value); }
    // Empty when the name was never set.
    std::any GetSession(std::string_view name) const;
    void ClearSession(std::string_view name);
    bool HaveSession(std::string_view name) const { return _session.find(name) != _session.end(); }
    void ClearAllSession() { _session.clear(); }

private:
    friend class Single<Session>;
    Session() = default;
    std::map<std::string, std::any, std::less<>> _session;
};

} // namespace Quillon::UI
