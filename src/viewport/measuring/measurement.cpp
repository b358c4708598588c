/*
 * Works out, from plain numbers and without drawing, the line, end ticks and label of a
 * measurement, and where the four wall labels stand. Lengths stay in feet throughout and are
 * converted only while the label text is written.
 */
#include "measurement.h"

#include "config-readers.h"

#include <cmath>
#include <cstdio>

namespace tc {

namespace {

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace

std::string measurementLabelText(double feet, std::string_view units) {
    std::string text;
    if (units == "m") {
        text += fixed(feet * 304.8, 0);
        text += " mm  (";
        text += fixed(feet * 0.3048, 2);
        text += " m)";
    } else {
        text += fixed(feet * 12, 1);
        text += "\"  (";
        text += fixed(feet, 2);
        text += "')";
    }
    return text;
}

MeasurementGeometry measurementGeometry(Vec3 a, Vec3 b, std::string_view units) {
    MeasurementGeometry g;
    g.line = {a, b};
    const Vec3 d = b - a;
    const double across = std::hypot(d.x, d.y);
    // A vertical or zero-length line has no horizontal direction to divide by, so its ticks stay
    // unset.
    if (across > 1e-9) {
        // (-d.y, d.x) is the line's horizontal part turned a quarter turn; dividing by its length
        // and scaling by 0.15 puts half a tick on either side of the end.
        const Vec3 half = Vec3{-d.y / across, d.x / across, 0} * (MEASURE_TICK_FT / 2);
        g.ticks = std::array<Segment, 2>{Segment{a - half, a + half}, Segment{b - half, b + half}};
    }
    g.labelPosition = (a + b) * 0.5 + Vec3{0, 0, MEASURE_LABEL_RAISE_FT};
    g.label = measurementLabelText(length(d), units);
    return g;
}

std::array<WallLabel, 4> wallLabels(const ShedConfig& design) {
    const double w = numberOr(design, "WIDTH", 10), d = numberOr(design, "DEPTH", 12);
    return {{{"FRONT", {w / 2, -4, 1}}, {"BACK", {w / 2, d + 4, 1}}, {"LEFT", {-4, d / 2, 1}},
             {"RIGHT", {w + 4, d / 2, 1}}}};
}

} // namespace tc
