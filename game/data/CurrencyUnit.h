#pragma once
// Currency unit symbols by number. The compact number texts make their own unit letters, so nothing reads this
// table; it ships with the others.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillon {

struct CurrencyUnitData {
    int ID = 0;
    std::string Symbol;
};
BOOST_DESCRIBE_STRUCT(CurrencyUnitData, (), (ID, Symbol))
QUILLON_TABLE(CurrencyUnit, CurrencyUnitData, Keys<&CurrencyUnitData::ID, &CurrencyUnitData::Symbol>);

} // namespace Quillon
