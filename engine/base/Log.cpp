/*
 * Counts errors, drops lines below the level, then hands the rest to the sink or, when none is
 * set, to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;
int g_errors = 0;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::None:
        break;
    }
    return "";
}
} // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
int Log::ErrorCount() { return g_errors; }

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before the level test, so errors still count at None, which stops their printing.
    if (level == LogLevel::Error) ++g_errors;
    if (level < g_level) return;
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    // The view need not be zero-terminated, so its length bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}
