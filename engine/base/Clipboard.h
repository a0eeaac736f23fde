#pragma once
// The system clipboard, for copying a text such as the player's id. The host installs the real one; until then, and
// in tests, it is a string in memory.
#include <functional>
#include <string>
#include <string_view>

class Clipboard {
public:
    static void Set(std::string_view text);
    static std::string Get();

    using Setter = std::function<void(std::string_view)>;
    using Getter = std::function<std::string()>;
    // Empty functions bring back the in-memory clipboard.
    static void SetBackend(Setter set, Getter get);
};
