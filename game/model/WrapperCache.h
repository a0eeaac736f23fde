#pragma once
// The runtime wrappers of a record's ids, kept beside the record but never saved. A wrapper is made on demand and
// refreshed in place afterwards, so that the screens and world objects holding one see every change.
#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>

namespace Quillon {

template <class Wrapper>
class WrapperCache {
public:
    // The id's wrapper set to that level, made when there is none yet.
    std::shared_ptr<Wrapper> InsertOrUpdate(const std::string& id, int level) {
        if (auto cached = Find(id)) {
            cached->Upgrade(level);
            return cached;
        }
        auto made = std::make_shared<Wrapper>(id, level);
        _wrappers.insert_or_assign(id, made);
        return made;
    }
    // The id's wrapper as it stands, or a new one at level 1.
    std::shared_ptr<Wrapper> GetOrMake(const std::string& id) {
        if (auto cached = Find(id)) return cached;
        return InsertOrUpdate(id, 1);
    }
    // Null when the id has none yet.
    std::shared_ptr<Wrapper> Find(const std::string& id) const {
        auto cached = _wrappers.find(id);
        return cached == _wrappers.end() ? nullptr : cached->second;
    }
    void Clear() { _wrappers.clear(); }

private:
    OrderedMap<std::string, std::shared_ptr<Wrapper>> _wrappers;
};

// The saved level of an id, 1 when it has no entry.
inline int LevelOf(const OrderedMap<std::string, int>& levels, const std::string& id) {
    auto level = levels.find(id);
    return level == levels.end() ? 1 : level->second;
}

} // namespace Quillon
