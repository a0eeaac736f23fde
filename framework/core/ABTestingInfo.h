#pragma once
// The A/B tests of the data tables: which tables a test varies, and under which decision point a player's variant is
// kept in the save key "ABTestingInfo" (decision point -> variant name). The list is the asset "ABTestingInfo".
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// Who decides a test's variants; only ever printed.
enum class ABTEST_SYSTEM { None = 0, AnalyticsService = 1, RemoteSettings = 2 };
BOOST_DESCRIBE_ENUM(ABTEST_SYSTEM, None, AnalyticsService, RemoteSettings)

struct ABTestingInfo {
    ABTEST_SYSTEM System = ABTEST_SYSTEM::None;
    bool CanSwitch = false;
    std::string DecisionPoint;
    std::string Parameter;
    std::vector<std::string> Variants;
    // Class names of the tables the test varies, as "ConfigMachine".
    std::vector<std::string> Configs;
    std::string Applied;
};
BOOST_DESCRIBE_STRUCT(ABTestingInfo, (), (System, CanSwitch, DecisionPoint, Parameter, Variants, Configs, Applied))

struct ABTestingInfoData {
    // The app version the list was made for, a.b.c.
    std::string Version = "1.0.0";
    std::vector<ABTestingInfo> Info;

    // Version as a number; 0 while it does not read.
    int64_t VersionL() const;
    // A listing for the logs.
    std::string ToString() const;

private:
    mutable int64_t _versionL = 0;
};
BOOST_DESCRIBE_STRUCT(ABTestingInfoData, (), (Version, Info))

// The save key of the player's variants, and the two variant names that mean the base table.
using ABTestAssignment = OrderedMap<std::string, std::string>;
struct ABTesting {
    static constexpr std::string_view AssignmentKey = "ABTestingInfo";
    static constexpr std::string_view DEFAULT_VARIANT_AB_TEST = "A";
    // The player is out of the test.
    static constexpr std::string_view NO_AB_TEST = "no_ab_test";
};

} // namespace Quillon
