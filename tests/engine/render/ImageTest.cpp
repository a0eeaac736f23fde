/*
 * Writes a small SVG to a temporary folder, loads it at two scales, then saves the larger image as
 * PNG and reads it back.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ImageTest, SvgRasterisesAtAScaleAndPngRoundTrips) {
    auto dir = std::filesystem::temp_directory_path() / "sunpress-image-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                      R"(<rect x="0" y="0" width="10" height="10" fill="#FF0000"/></svg>)";
    Image one = Image::Load((dir / "dot.svg").string());
    Image two = Image::Load((dir / "dot.svg").string(), 2);
    ASSERT_EQ(one.width, 20);
    ASSERT_EQ(one.height, 10);
    EXPECT_EQ(two.width, 40);
    EXPECT_EQ(two.height, 20);
    // Four bytes a pixel and 40 pixels a row: at scale 2 the rectangle covers x 0 to 20, so (5,
    // 10) is inside it and (35, 10) is not.
    const uint8_t* left = &two.pixels[(10 * 40 + 5) * 4];
    const uint8_t* right = &two.pixels[(10 * 40 + 35) * 4];
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[3], 255);
    EXPECT_EQ(right[3], 0) << "outside the shape is clear";

    ASSERT_TRUE(two.SavePng((dir / "dot.png").string()));
    Image back = Image::Load((dir / "dot.png").string());
    EXPECT_EQ(back.width, two.width);
    EXPECT_EQ(back.pixels, two.pixels);
    EXPECT_TRUE(Image::Load((dir / "missing.png").string()).Empty());
    std::filesystem::remove_all(dir);
}
