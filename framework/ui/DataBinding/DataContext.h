#pragma once
// The named values of one view or one generated row, and who hears them change.
#include "engine/base/Signal.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Quillon::UI {

class DataContext {
public:
    // The key must be present.
    const std::any& operator[](std::string_view key) const { return _activeBinds.find(key)->second; }
    // Stores and tells the listeners, whatever the value was before.
    void Set(const std::string& key, std::any value) {
        _activeBinds[key] = std::move(value);
        _contextChanged.Notify(key);
    }
    bool ContainsKey(std::string_view key) const { return _activeBinds.find(key) != _activeBinds.end(); }
    // Null when absent.
    const std::any* Find(std::string_view key) const {
        auto it = _activeBinds.find(key);
        return it == _activeBinds.end() ? nullptr : &it->second;
    }
    Subject<std::string>& ContextChanged() { return _contextChanged; }

private:
    std::map<std::string, std::any, std::less<>> _activeBinds;
    Subject<std::string> _contextChanged;
};

} // namespace Quillon::UI
