#pragma once
// The game's own debug lines. Release builds write nothing; callers still build their texts.
#include <string_view>

class DebugLog {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
