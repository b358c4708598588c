// What a measurement draws between two picked points, and the wall labels round the shed.
#pragma once

#include "shed-templates.h"
#include "vec3.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

inline constexpr double MEASURE_TICK_FT = 0.3;        // tick length across each end
inline constexpr double MEASURE_LABEL_RAISE_FT = 0.3; // label above the midpoint
inline constexpr double MEASURE_END_SPHERE_FT = 0.06; // radius of the end markers

struct Segment {
    Vec3 from, to;
};

struct MeasurementGeometry {
    Segment line;
    // One across each end along the horizontal perpendicular of the line; none for a vertical line,
    // which has no horizontal perpendicular.
    std::optional<std::array<Segment, 2>> ticks;
    Vec3 labelPosition;
    std::string label;
};

// The label of a straight-line length of `feet`: inches with one decimal and feet with two,
// `48.0"  (4.00')`, for the "ft" and "in" unit systems (and any unknown one); millimetres and metres,
// `1219 mm  (1.22 m)`, for "m".
std::string measurementLabelText(double feet, std::string_view units);

MeasurementGeometry measurementGeometry(Vec3 a, Vec3 b, std::string_view units);

struct WallLabel {
    std::string_view text;
    Vec3 position; // feet
};

// "FRONT", "BACK", "LEFT" and "RIGHT", 4 ft outside the middle of the south, north, west and east
// walls and 1 ft above the ground, from the design's WIDTH and DEPTH (10 and 12 when unset).
std::array<WallLabel, 4> wallLabels(const ShedConfig& design);

} // namespace tc
