#include "engine/base/Clipboard.h"

#include <gtest/gtest.h>

namespace {
TEST(ClipboardTest, KeepsTextInMemoryUntilABackendIsInstalled) {
    Clipboard::Set("player-1");
    EXPECT_EQ(Clipboard::Get(), "player-1");

    std::string system = "from the system";
    Clipboard::SetBackend([&](std::string_view text) { system = text; }, [&] { return system; });
    EXPECT_EQ(Clipboard::Get(), "from the system");
    Clipboard::Set("player-2");
    EXPECT_EQ(system, "player-2");

    Clipboard::SetBackend({}, {});
    EXPECT_EQ(Clipboard::Get(), "player-1");
}
} // namespace
