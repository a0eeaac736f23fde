#pragma once
// The counters that make manager cards available: crates carried, products packaged and orders processed. They only
// grow.
#include <boost/describe.hpp>

namespace Quillon {

struct UnlockManagerData {
    int CrateTransported = 0;
    int ProductPackageCount = 0;
    int OrderProcessed = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockManagerData, (), (CrateTransported, ProductPackageCount, OrderProcessed))

} // namespace Quillon
