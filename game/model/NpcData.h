#pragma once
// A record of character counts that no key of the save holds and no one reads; kept for the shape of the schema.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillon {

struct NpcData {
    void Init() {}

    OrderedMap<std::string, int> Owner;
};
BOOST_DESCRIBE_STRUCT(NpcData, (), (Owner))

} // namespace Quillon
