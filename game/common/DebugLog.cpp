/*
 * Forwards three severities to the engine log through one local Write.
 */
#include "game/common/DebugLog.h"

#include "engine/base/Log.h"

namespace {
// With NDEBUG defined the body is empty and both parameters go unused, hence the attributes.
void Write([[maybe_unused]] LogLevel level, [[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    ::Log::Write(level, message);
#endif
}
} // namespace

void DebugLog::Log(std::string_view message) { Write(LogLevel::Info, message); }

void DebugLog::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }

void DebugLog::LogError(std::string_view message) { Write(LogLevel::Error, message); }
