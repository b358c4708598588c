/*
 * Checks the measurement geometry and the wall labels against tables of inputs and expected
 * results. Label text and label positions are compared exactly, while ticks, which go through a
 * division and a square root, are checked by their properties within 1e-12.
 */
#include "measurement.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The cases cover both label formats, an unknown unit that falls back to inches and feet, vertical
// lines without ticks, and a sloping line. (3, 4, 0) has length 5, so it reads 60.0 inches.
TEST(Measurement, LabelAndTicksOfTheLineBetweenTwoPoints) {
    const struct {
        Vec3 a, b;
        std::string_view units, label;
        bool ticks;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, "ft", "120.0\"  (10.00')", true},
        {{0, 0, 0}, {0, 4, 0}, "in", "48.0\"  (4.00')", true},
        {{0, 0, 0}, {3, 4, 0}, "furlongs", "60.0\"  (5.00')", true},
        {{0, 0, 0}, {10, 0, 0}, "m", "3048 mm  (3.05 m)", true},
        {{1, 2, 0}, {1, 2, 7.5}, "ft", "90.0\"  (7.50')", false},
        {{1, 2, 0}, {1, 2, 7.5}, "m", "2286 mm  (2.29 m)", false},
        {{0, 0, 0}, {1, 1, 1}, "ft", "20.8\"  (1.73')", true},
    };
    for (const auto& c : cases) {
        const MeasurementGeometry g = measurementGeometry(c.a, c.b, c.units);
        EXPECT_EQ(g.label, c.label);
        EXPECT_EQ(g.line.from, c.a);
        EXPECT_EQ(g.line.to, c.b);
        EXPECT_EQ(g.labelPosition, ((c.a + c.b) * 0.5 + Vec3{0, 0, 0.3})) << c.label;
        // An assertion, since going on with a mismatch could read ticks that are not there.
        ASSERT_EQ(g.ticks.has_value(), c.ticks) << c.label;
        if (!g.ticks) continue;
        // Each tick is 0.3 ft long, centred on its end, horizontal and square to the line.
        const Vec3 ends[] = {c.a, c.b};
        for (int k = 0; k < 2; ++k) {
            const Segment& tick = (*g.ticks)[k];
            const Vec3 along = tick.to - tick.from;
            EXPECT_NEAR(length(along), 0.3, 1e-12) << c.label;
            EXPECT_NEAR(along.z, 0, 1e-12) << c.label;
            // The tick is level, so the line's rise adds nothing to this product, and even the
            // sloping (1, 1, 1) case must give zero.
            EXPECT_NEAR(dot(along, c.b - c.a), 0, 1e-12) << c.label;
            EXPECT_NEAR(length((tick.from + tick.to) * 0.5 - ends[k]), 0, 1e-12) << c.label;
        }
    }
}

TEST(WallLabels, StandFourFeetOutsideTheMiddleOfEachWall) {
    const struct {
        ShedConfig design;
        std::array<Vec3, 4> at;
    } cases[] = {
        {{{"WIDTH", 10}, {"DEPTH", 12}}, {{{5, -4, 1}, {5, 16, 1}, {-4, 6, 1}, {14, 6, 1}}}},
        {{{"WIDTH", 8}, {"DEPTH", 6}}, {{{4, -4, 1}, {4, 10, 1}, {-4, 3, 1}, {12, 3, 1}}}},
        {ShedConfig::object(), {{{5, -4, 1}, {5, 16, 1}, {-4, 6, 1}, {14, 6, 1}}}},
    };
    for (const auto& c : cases) {
        const std::array<WallLabel, 4> labels = wallLabels(c.design);
        const std::string_view texts[] = {"FRONT", "BACK", "LEFT", "RIGHT"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(labels[k].text, texts[k]);
            // Exact comparison works because halves of whole numbers have exact doubles: for 10 by
            // 12, BACK stands at y = 12 + 4 = 16 and RIGHT at x = 10 + 4 = 14.
            EXPECT_EQ(labels[k].position, c.at[k]) << texts[k] << " on " << c.design.dump();
        }
    }
}

} // namespace
} // namespace tc
