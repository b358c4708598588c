#include "procedural-textures.h"

#include "image-stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tc {
namespace {

using test::meanColor;

struct Recipe {
    const char* name;
    std::function<QImage(const RandomSource&)> draw;
    int width, height;
};

const Recipe RECIPES[] = {
    {"siding", [](const RandomSource& r) { return drawSidingTexture(DEFAULT_SIDING_TEXTURE_COLOR, r); }, 512,
     1024},
    {"shingles", [](const RandomSource& r) { return drawShingleTexture(DEFAULT_SHINGLE_TEXTURE_COLOR, r); },
     1024, 1024},
    {"wood", drawWoodTexture, 256, 512},
    {"ground", drawGroundTexture, 1024, 1024},
};

TEST(ProceduralTextures, SizeFormatAndRepeatableUnderASeed) {
    for (const auto& recipe : RECIPES) {
        QImage first = recipe.draw(seededRandom(7));
        EXPECT_EQ(first.width(), recipe.width) << recipe.name;
        EXPECT_EQ(first.height(), recipe.height) << recipe.name;
        EXPECT_EQ(first.format(), QImage::Format_RGBA8888) << recipe.name;
        EXPECT_TRUE(first == recipe.draw(seededRandom(7))) << recipe.name << ": same seed, same image";
        EXPECT_FALSE(first == recipe.draw(seededRandom(8))) << recipe.name << ": the detail is random";
        EXPECT_EQ(first.pixelColor(recipe.width / 2, recipe.height / 2).alpha(), 255)
            << recipe.name << ": opaque";
    }
}

TEST(ProceduralTextures, SidingHasGroovesEveryEightInchesAndDarkSheetEdges) {
    QImage siding = drawSidingTexture(0x808080, seededRandom(1));
    const double plain = meanColor(siding, 40, 0, 44, 1024).luminance();
    EXPECT_NEAR(plain, 128, 6) << "the sheet wears the colour it was drawn for";
    for (int k = 1; k <= 5; ++k) {
        int groove = static_cast<int>(k * 512 / 6.0);
        EXPECT_LT(meanColor(siding, groove - 1, 0, groove + 1, 1024).luminance(), plain * 0.6)
            << "groove " << k;
        // The 1-pixel highlight starts 2 pixels right of the groove's centre, between pixel columns.
        int lit = groove + 2;
        double brightest = std::max(meanColor(siding, lit, 0, lit + 1, 1024).luminance(),
                                    meanColor(siding, lit + 1, 0, lit + 2, 1024).luminance());
        EXPECT_GT(brightest, plain + 10) << "highlight " << k;
    }
    EXPECT_LT(meanColor(siding, 0, 0, 2, 1024).luminance(), plain * 0.8);
    EXPECT_LT(meanColor(siding, 510, 0, 512, 1024).luminance(), plain * 0.8);
}

TEST(ProceduralTextures, ShinglesHaveCourseShadowsAndNoise) {
    const Rgb grey = 0x808080;
    QImage shingles = drawShingleTexture(grey, seededRandom(1));
    const double course = 1024 / 7.0;
    // Inside a tab, below its slot and above the shadow; then the band just above each course's
    // bottom edge (the shadow of the course above).
    for (int e = 0; e < 7; ++e) {
        double top = 1024 - (e + 1) * course;
        int tabY = static_cast<int>(top + 0.75 * course);
        int shadowY = static_cast<int>(top + course) - 2;
        double tab = meanColor(shingles, 200, tabY, 300, tabY + 4).luminance();
        double shadow = meanColor(shingles, 0, shadowY, 1024, shadowY + 1).luminance();
        EXPECT_NEAR(tab, 128, 10) << "course " << e;
        EXPECT_LT(shadow, tab * 0.6) << "course " << e;
    }
    int differing = 0;
    for (int x = 200; x < 300; ++x) differing += shingles.pixelColor(x, 900) != shingles.pixelColor(200, 900);
    EXPECT_GT(differing, 50) << "per-pixel noise";
}

TEST(ProceduralTextures, WoodIsBrownWithGrainDownTheImage) {
    QImage wood = drawWoodTexture(seededRandom(1));
    auto m = meanColor(wood, 0, 0, 256, 512);
    EXPECT_NEAR(m.r, 0x6F, 12);
    EXPECT_NEAR(m.g, 0x4B, 12);
    EXPECT_NEAR(m.b, 0x26, 12);
    // Grain lines run vertically: columns differ from each other far more than rows do.
    double columnSpread = 0, rowSpread = 0;
    double previousColumn = meanColor(wood, 0, 0, 1, 512).luminance();
    for (int x = 1; x < 256; ++x) {
        double c = meanColor(wood, x, 0, x + 1, 512).luminance();
        columnSpread += std::abs(c - previousColumn);
        previousColumn = c;
    }
    double previousRow = meanColor(wood, 0, 0, 256, 1).luminance();
    for (int y = 1; y < 256; ++y) {
        double r = meanColor(wood, 0, y, 256, y + 1).luminance();
        rowSpread += std::abs(r - previousRow);
        previousRow = r;
    }
    EXPECT_GT(columnSpread, 3 * rowSpread);
}

// Lettering pixels are darker than the grass: count them in a band.
int letterPixels(const QImage& image, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += image.pixelColor(x, y).green() < 80;
    return count;
}

TEST(ProceduralTextures, GroundLetteringContinuesAcrossTheSeam) {
    // A constant source piles every grass stroke into the top-left corner, leaving the lettering.
    QImage ground = drawGroundTexture([] { return 0.0; });
    // Row 1 ("CORROW", shifted by a sixth) has an anchor exactly on the seam at x = 0 / 1024.
    EXPECT_GT(letterPixels(ground, 0, 24, 64 + 16, 128 - 16), 20) << "left half of the seam word";
    EXPECT_GT(letterPixels(ground, 1000, 1024, 64 + 16, 128 - 16), 20) << "right half of the seam word";
    // Row 0 ("TAVISH") has anchors at 1/6, 1/2 and 5/6 of the width: none near the seam.
    EXPECT_EQ(letterPixels(ground, 0, 24, 16, 48), 0);
    EXPECT_EQ(letterPixels(ground, 1000, 1024, 16, 48), 0);
    EXPECT_GT(letterPixels(ground, 512 - 40, 512 + 40, 16, 48), 50);
    // Words sit on their row's centre line, not in the gap between rows.
    EXPECT_EQ(letterPixels(ground, 0, 1024, 64 - 4, 64 + 4), 0);
}

TEST(ProceduralTextures, GroundIsGrassGreen) {
    QImage ground = drawGroundTexture(seededRandom(1));
    auto m = meanColor(ground, 0, 0, 1024, 1024);
    EXPECT_NEAR(m.r, 0x2D, 12);
    EXPECT_NEAR(m.g, 0x5A, 12);
    EXPECT_NEAR(m.b, 0x27, 12);
}

} // namespace
} // namespace tc
