#pragma once
// The table of user-context keys and how each is kept: a key with Device > 0 is read from the device store at the
// load and written at every notification. Publishing this table is what starts the device load. It always comes from
// the built-in sheet, and once.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillon {

struct ConfigPropertyData {
    std::string Key;
    // The value's type, for the designers.
    std::string DataType;
    int32_t Device = 0;
    // Reserved for a remote save.
    int32_t Cloud = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPropertyData, (), (Key, DataType, Device, Cloud))

class ConfigProperty : public ConfigTable<ConfigProperty, ConfigPropertyData, Keys<&ConfigPropertyData::Key>> {
public:
    static constexpr std::string_view TableName = "ConfigProperty";

    static const ConfigProperty& Instance();
    static const ConfigProperty& GetInstance(std::string_view eventId) = delete;
};

} // namespace Quillon
