#pragma once
// The log: levelled lines to standard error, and a count of error lines for the health checks.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    // A sink receives every line that passes the level, in place of standard error. Empty restores it.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view message);
    static int ErrorCount();

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Info) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Warning) Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    // Errors are counted even when they are not printed.
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};
