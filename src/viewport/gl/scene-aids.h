// The aids the window's view draws over the model: wall and measurement labels, dimension lines,
// the hover outline of a framing member, the measuring cursor and end markers, and the tint of a
// layer picked by the lumber labels. Plain data, built by MeasuringAids and drawn by AidsRenderer;
// the offscreen renderer never has any.
#pragma once

#include "color-schemes.h"
#include "vec3.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace tc {

struct AidSprite {
    Vec3 center;            // feet
    double width, height;   // feet
    QImage image;           // drawn once; its cacheKey keeps its GPU copy
    bool overEverything;    // no depth test; otherwise hidden behind geometry (never writes depth)
};

// A line drawn over everything, `widthPx` pixels wide.
struct AidLine {
    Vec3 from, to;
    Rgb color;
    double widthPx;
};

// An unlit sphere hidden behind geometry.
struct AidSphere {
    Vec3 center;
    double radius;
    Rgb color;
};

struct SceneAids {
    std::vector<AidSprite> sprites;
    std::vector<AidLine> lines;
    std::vector<AidSphere> spheres;
    std::optional<Vec3> snapCursor; // the measuring cursor, facing the camera
    std::string tintedLayer;        // every solid of this layer glows in AID_TINT_COLOR
};

inline constexpr Rgb AID_TINT_COLOR = 0x996622;
inline constexpr Rgb SNAP_CURSOR_COLOR = 0x00FFFF;
inline constexpr double SNAP_CURSOR_RADIUS_FT = 0.09;
inline constexpr double SNAP_CURSOR_CROSS_FT = 0.14; // half-length of each arm
inline constexpr int SNAP_CURSOR_SEGMENTS = 32;

} // namespace tc
