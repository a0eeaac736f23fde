#pragma once
// The properties an object publishes to bindings, written out by hand (C++ cannot list them):
//
//     struct OrderRow : Model {
//         std::string Name; int64_t Reward = 0;
//         OrderRow() { Properties().Add("Name", [this] { return Name; }).Add("Reward", [this] { return Reward; }); }
//     };
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillon::UI {

class PropertyTable {
public:
    struct Entry {
        std::string name;
        std::function<std::any()> get;
        std::function<bool(const std::any&)> set;
        bool isText = false;
    };

    template <class Get>
    PropertyTable& Add(std::string name, Get get) {
        using Value = decltype(get());
        Entry entry{std::move(name), [get] { return std::any(get()); }, {}, std::is_same_v<Value, std::string>};
        _entries.push_back(std::move(entry));
        return *this;
    }
    template <class Get, class Set>
    PropertyTable& Add(std::string name, Get get, Set set) {
        Add(std::move(name), std::move(get));
        using Value = decltype(get());
        _entries.back().set = [set](const std::any& value) {
            const Value* v = std::any_cast<Value>(&value);
            if (!v) return false;
            set(*v);
            return true;
        };
        return *this;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }

private:
    std::vector<Entry> _entries;
};

// A component whose properties a BindProperty can copy.
class IPropertySource {
public:
    virtual ~IPropertySource() = default;
    virtual const PropertyTable& Properties() const = 0;
};

} // namespace Quillon::UI
