/*
 * Loads a small table from a temporary asset root and checks how its rows join the materials
 * already there.
 */
#include "engine/render/Material.h"
#include "engine/base/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(MaterialTest, TheTableAddsAndOverridesBuiltIns) {
    ASSERT_TRUE(MaterialLibrary::Get("Foam"));
    auto root = std::filesystem::temp_directory_path() / "sunpress-material-test";
    std::filesystem::create_directories(root / "Configs");
    std::ofstream(root / "Configs" / "Materials.tsv") << "Name\tColor\tEmission\tSmooth\tUnlit\n"
                                                         "Marble\t#F0F0F0\t\ttrue\t\n"
                                                         "Foam\t#C06020\t0.2 0.1 0\t\t\n"
                                                         "Broken\tnot a colour\t\t\t\n";
    auto previous = Assets::Root();
    // Reload has to read the table while the root points here: the root goes back and the folder
    // is gone before the lookups below.
    Assets::SetRoot(root);
    MaterialLibrary::Reload();
    Assets::SetRoot(previous);
    std::filesystem::remove_all(root);

    auto marble = MaterialLibrary::Get("Marble");
    ASSERT_TRUE(marble);
    EXPECT_TRUE(marble->smooth);
    // Hex F0 is 240, so the channel is 240 / 255, about 0.941.
    EXPECT_NEAR(marble->color.r, 240 / 255.0f, 1e-4f);
    auto foam = MaterialLibrary::Get("Foam");
    EXPECT_NEAR(foam->emission.x, 0.2f, 1e-6f);
    EXPECT_NEAR(foam->color.g, 0x60 / 255.0f, 1e-4f);
    EXPECT_FALSE(MaterialLibrary::Get("Broken")) << "a bad row is reported and skipped";
}
