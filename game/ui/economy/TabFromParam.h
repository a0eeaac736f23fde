#pragma once
// Screen parameters come untyped: from code as the tab itself, from missions and templates as its name or number.
// Anything else, or nothing, is the first tab.
#include "engine/base/Reflect.h"

#include <any>
#include <cstdint>
#include <string>

template <class Tab>
Tab TabFromParam(const std::any& param) {
    if (const Tab* tab = std::any_cast<Tab>(&param)) return *tab;
    if (const int* number = std::any_cast<int>(&param)) return static_cast<Tab>(*number);
    if (const int64_t* number = std::any_cast<int64_t>(&param)) return static_cast<Tab>(*number);
    Tab parsed{};
    if (const std::string* text = std::any_cast<std::string>(&param))
        if (reflect_detail::ParseEnum(*text, parsed)) return parsed;
    if (const char* const* text = std::any_cast<const char*>(&param))
        if (*text && reflect_detail::ParseEnum(std::string(*text), parsed)) return parsed;
    return Tab{};
}
