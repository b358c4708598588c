/*
 * Checks the cache keys and the moments at which a texture is redrawn. Two signs tell a redraw
 * from a reuse: how many numbers were pulled from a counting random source, and
 * QImage::cacheKey(), which differs between separately drawn images. Pixel means then confirm that
 * a redraw really uses the new colour.
 */
#include "texture-cache.h"

#include "image-stats.h"

#include <gtest/gtest.h>

#include <memory>

namespace tc {
namespace {

// A seeded source that counts how many numbers were drawn, to tell a redraw from a cache hit.
struct CountingSource {
    // Shared, so the copies of the lambda made by std::function and the test itself see one count.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    RandomSource source() const {
        // `random` can be called from a non-mutable lambda because std::function's call operator
        // is const; the generator inside it still advances.
        return [calls = calls, random = seededRandom(5)] {
            ++*calls;
            return random();
        };
    }
};

// A null argument leaves that colour as DEFAULTS has it.
ShedConfig withColors(const char* siding, const char* shingles) {
    ShedConfig config = DEFAULTS;
    if (siding) config["SIDING_COLOR"] = siding;
    if (shingles) config["SHINGLE_COLOR"] = shingles;
    return config;
}

TEST(TextureKeys, SidingFoldsCaseShinglesKeepIt) {
    struct Case {
        const char* stored;
        std::string siding, shingles;
    };
    const Case cases[] = {
        {nullptr, "#c8a06a", "#2a2a2a"},   {"#AbCdEf", "#abcdef", "#AbCdEf"},
        {"#abcdef", "#abcdef", "#abcdef"}, {"abcdef", "#c8a06a", "#2a2a2a"}, // malformed counts as unset
        {"#abcd", "#c8a06a", "#2a2a2a"},   {"", "#c8a06a", "#2a2a2a"},
    };
    // Both keys get the same stored text, so "#AbCdEf" shows the difference: siding gives
    // "#abcdef", shingles give it back unchanged.
    for (const auto& c : cases) {
        ShedConfig config = withColors(c.stored, c.stored);
        EXPECT_EQ(sidingTextureKey(config), c.siding) << (c.stored ? c.stored : "unset");
        EXPECT_EQ(shingleTextureKey(config), c.shingles) << (c.stored ? c.stored : "unset");
    }
}

TEST(TextureCache, DrawsOnFirstUseAndReusesForTheSameKey) {
    CountingSource counter;
    TextureCache cache(counter.source());
    const QImage& wood = cache.woodTexture();
    qint64 woodKey = wood.cacheKey();
    cache.sidingTexture(DEFAULTS);
    cache.shingleTexture(DEFAULTS);
    int afterFirstDraws = *counter.calls;
    EXPECT_GT(afterFirstDraws, 0);

    EXPECT_EQ(cache.woodTexture().cacheKey(), woodKey);
    cache.sidingTexture(DEFAULTS);
    cache.shingleTexture(DEFAULTS);
    cache.sidingTexture(mergeConfig({{"TRIM_COLOR", "#123456"}})); // trim needs no texture
    EXPECT_EQ(*counter.calls, afterFirstDraws) << "nothing redrawn";
}

TEST(TextureCache, LetterCaseRedrawsShinglesButNotSiding) {
    CountingSource counter;
    TextureCache cache(counter.source());
    qint64 siding = cache.sidingTexture(withColors("#aabbcc", nullptr)).cacheKey();
    qint64 shingles = cache.shingleTexture(withColors(nullptr, "#aabbcc")).cacheKey();
    EXPECT_EQ(cache.sidingTexture(withColors("#AABBCC", nullptr)).cacheKey(), siding);
    EXPECT_NE(cache.shingleTexture(withColors(nullptr, "#AABBCC")).cacheKey(), shingles);
}

TEST(TextureCache, ColourChangeRedrawsInTheNewColour) {
    TextureCache cache(seededRandom(2));
    const QImage& defaultSiding = cache.sidingTexture(DEFAULTS);
    // Columns 40 to 43 lie between the dark sheet edge and the first groove near x = 85, so only
    // grain shifts the mean. It is taken now because the reference points into the cache, where
    // the next colour replaces the image.
    auto before = test::meanColor(defaultSiding, 40, 0, 44, 1024);
    EXPECT_NEAR(before.r, 0xC8, 8);
    EXPECT_NEAR(before.b, 0x6A, 8);
    auto after = test::meanColor(cache.sidingTexture(withColors("#3366ff", nullptr)), 40, 0, 44, 1024);
    EXPECT_NEAR(after.r, 0x33, 8);
    EXPECT_NEAR(after.b, 0xFF, 8);
}

TEST(TextureCache, InvalidationRedrawsEveryTextureWithFreshDetail) {
    TextureCache cache(seededRandom(4));
    // Copies, not references: invalidation destroys the cached images, and these must survive for
    // the comparison by pixel content.
    QImage siding = cache.sidingTexture(DEFAULTS);
    QImage shingles = cache.shingleTexture(DEFAULTS);
    QImage wood = cache.woodTexture();
    cache.invalidateTextures();
    EXPECT_FALSE(cache.sidingTexture(DEFAULTS) == siding);
    EXPECT_FALSE(cache.shingleTexture(DEFAULTS) == shingles);
    EXPECT_FALSE(cache.woodTexture() == wood);
}

} // namespace
} // namespace tc
