#pragma once
// The tabs of the manager screen, by name or by number in the "Select_ManagersTab" event. There is no tab 0.
#include <boost/describe.hpp>

enum class ManagerInfoTab { Production = 1, Sales = 2, Super = 3, TreeList = 4 };
BOOST_DESCRIBE_ENUM(ManagerInfoTab, Production, Sales, Super, TreeList)
