#include "pieces.h"

#include "shed-engine.h"

#include <gtest/gtest.h>

TEST(Floor, placeholder) {
    EXPECT_FALSE(tc::generateShed(tc::DEFAULTS).framing.empty());
}

namespace tc::test {
namespace {

// The floor system at every switch of its sizing rules, with T1-11 (skins 0.75 in deep) and 16 in
// spacing. Skids follow the width (2 up to 8 ft, 3 up to 14 ft, else 4); joist depth follows the
// shorter side (5.5 in up to 9 ft, 7.25 up to 12, 9.25 up to 15, else 11.25); joists stand every
// 16 in from 18.25 in while their south face stays below D - 3.75 in. In inches:
//
//     y = 12D - 0.75  ┌──────── north rim ────────┐
//                     │ ─────── joist ─────────── │
//                     │ ─────── joist ─────────── │  joist i at y = 18.25 + 16 i
//     y = 0.75        └──────── south rim ────────┘
//                   x = 0.75                  x = 12W - 0.75
TEST(Floor, sizingRulesSwitchExactlyAtTheirBounds) {
    struct Case {
        double W, D;
        std::size_t skids;
        double joistDepth;
        const char* joistSize;
        std::size_t joists;
    };
    const Case cases[] = {
        {8, 10, 2, 5.5, "2x6", 7},         {8.01, 10, 3, 5.5, "2x6", 7},    {14, 16, 3, 9.25, "2x10", 11},
        {14.01, 16, 4, 9.25, "2x10", 11},  {10, 8, 3, 5.5, "2x6", 5},       {10, 8.01, 3, 5.5, "2x6", 5},
        {10, 14, 3, 7.25, "2x8", 10},      {10, 14.01, 3, 7.25, "2x8", 10}, {9, 20, 3, 5.5, "2x6", 14},
        {9.01, 20, 3, 7.25, "2x8", 14},    {12, 20, 3, 7.25, "2x8", 14},    {15, 20, 4, 9.25, "2x10", 14},
        {15.01, 20, 4, 11.25, "2x12", 14}, {20, 9, 4, 5.5, "2x6", 6},       {20, 9.01, 4, 7.25, "2x8", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.W << ", D " << c.D);
        FramingResult r = generateShed(design({{"WIDTH", c.W}, {"DEPTH", c.D}}));
        const double w = 12 * c.W, d = 12 * c.D, top = 3.5 + c.joistDepth;

        auto skids = boxesIn(r, "skids");
        ASSERT_EQ(skids.size(), c.skids);
        const double skidStep = (w - 1.5 - 5.5) / static_cast<double>(c.skids - 1);
        for (std::size_t i = 0; i < skids.size(); ++i)
            expectBounds(skids[i], {0.75 + i * skidStep, 0.75, 0, 0.75 + i * skidStep + 5.5, d - 0.75, 3.5});

        auto rims = boxesIn(r, "rim_joists");
        ASSERT_EQ(rims.size(), 4u);
        expectBounds(rims[0], {0.75, 0.75, 3.5, w - 0.75, 2.25, top});
        expectBounds(rims[1], {0.75, d - 2.25, 3.5, w - 0.75, d - 0.75, top});
        expectBounds(rims[2], {0.75, 2.25, 3.5, 2.25, d - 2.25, top});
        expectBounds(rims[3], {w - 2.25, 2.25, 3.5, w - 0.75, d - 2.25, top});

        auto joists = boxesIn(r, "floor_joists");
        ASSERT_EQ(joists.size(), c.joists);
        for (std::size_t i = 0; i < joists.size(); ++i)
            expectBounds(joists[i], {2.25, 18.25 + 16.0 * i, 3.5, w - 2.25, 19.75 + 16.0 * i, top});

        auto subfloor = boxesIn(r, "subfloor");
        ASSERT_EQ(subfloor.size(), 1u);
        expectBounds(subfloor[0], {0.75, 0.75, top, w - 0.75, d - 0.75, top + 0.75});

        ASSERT_EQ(r.members.size(), c.skids + c.joists);
        for (std::size_t i = 0; i < r.members.size(); ++i) {
            const MemberRecord& m = r.members[i];
            const bool skid = i < c.skids;
            EXPECT_EQ(m.type, skid ? "skid" : "floor_joist");
            EXPECT_EQ(m.size, skid ? "4x6" : c.joistSize);
            EXPECT_NEAR(m.length * 12, skid ? d - 1.5 : w - 4.5, TOL);
            EXPECT_EQ(m.count, 1);
        }
    }
}

} // namespace
} // namespace tc::test
