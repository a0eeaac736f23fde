#pragma once
// Time-travel tokens: using one pays the coins the current map earns in TimeTravelInMinutes and brings the seaport's
// timers that much nearer.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillon {

struct ConfigTimeTravelTokenData {
    std::string ID;
    int Price = 0;
    int TimeTravelInMinutes = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTimeTravelTokenData, (), (ID, Price, TimeTravelInMinutes))
QUILLON_TABLE(ConfigTimeTravelToken, ConfigTimeTravelTokenData, Keys<&ConfigTimeTravelTokenData::ID>);

} // namespace Quillon
