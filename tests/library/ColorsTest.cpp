/*
 * Packed colors are taken apart into components and built from them, with red, green and blue as
 * bytes from high to low and the other components as fractions of 1.
 */
#include "runtime/library/Colors.h"
#include "tests/library/Support.h"

namespace {

using namespace colors;

TEST(Colors, ComponentsComeOutOfAColor) {
    // The set top byte must not leak into red. Cyan is what red lacks: 1 - 51 / 255 = 0.8.
    const auto color = static_cast<int32_t>(0xFF3366CC);
    EXPECT_EQ(std::tuple(Red(color), Green(color), Blue(color)), std::tuple(0x33, 0x66, 0xCC));
    EXPECT_DOUBLE_EQ(Cyan(color), 0.8);
    EXPECT_DOUBLE_EQ(Magenta(color), 0.6);
    EXPECT_DOUBLE_EQ(Yellow(color), 0.2);

    const std::tuple<int32_t, double, double, double> cases[] = {
        {0x000000, 0, 0, 0},
        {0xFFFFFF, 0, 0, 1},
        {0xFF0000, 0, 1, 1},
        {0x33CC66, 7. / 18, 0.75, 0.8},
        {0x3366CC, 11. / 18, 0.75, 0.8},
        {0xFF00FF, 5. / 6, 1, 1},
    };
    for (const auto& [rgb, hue, saturation, value] : cases) {
        EXPECT_DOUBLE_EQ(Hue(rgb), hue) << rgb;
        EXPECT_DOUBLE_EQ(Saturation(rgb), saturation) << rgb;
        EXPECT_DOUBLE_EQ(Value(rgb), value) << rgb;
    }
}

TEST(Colors, ComponentsAreTruncatedAndClamped) {
    EXPECT_EQ(FromRgb(300, -5, 128), 0xFF0080);
    // Half of 255 is 127.5, which is cut to 0x7F and not rounded to 0x80.
    EXPECT_EQ(FromCmy(0, 0.5, 1), 0xFF7F00);
    EXPECT_EQ(FromCmy(-1, 1.5, 0.001), 0xFF00FE);
    EXPECT_EQ(FromCmy(-1e10, kNan, 0), 0x0000FF);
    EXPECT_EQ(ColorFromHsv(kNan, 0, 0.5), 0x7F7F7F);
    EXPECT_EQ(ColorFromHsv(kNan, 1, 1), 0);
    for (const double hue : {-0.5, 1.0, kInfinity}) EXPECT_EQ(ColorFromHsv(hue, 1, 1), 0xFF0000);
}

TEST(Colors, TheHueGoesRoundTheSixSectors) {
    // A quarter into the first sector, at saturation 0.5, green is 0.5 + 0.5 * 0.25 = 0.625, and
    // 0.625 * 255 = 159.375 gives 0x9F.
    const int32_t quarterWay[] = {0xFF9F7F, 0xDFFF7F, 0x7FFF9F, 0x7FDFFF, 0x9F7FFF, 0xFF7FDF};
    for (int sector = 0; sector < 6; ++sector) EXPECT_EQ(ColorFromHsv((sector + 0.25) / 6, 0.5, 1), quarterWay[sector]);
}

}  // namespace
