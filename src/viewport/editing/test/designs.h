// Small designs for the editing tests: a plan size and the openings that matter, everything else
// from DEFAULTS.
#pragma once

#include "shed-templates.h"

namespace tc::test {

inline Json door(const char* wall, double width, double pct, Json extra = Json::object()) {
    Json d = {{"wall", wall}, {"type", "single"}, {"width", width}, {"height", 72}, {"x_center_pct", pct}};
    d.update(extra);
    return d;
}

inline Json window(const char* wall, double width, double pct, Json extra = Json::object()) {
    Json w = {{"wall", wall}, {"width", width}, {"height", 23}, {"sill_height", 48}, {"x_center_pct", pct}};
    w.update(extra);
    return w;
}

// A design of `widthFt` × `depthFt` with these doors and windows; `extra` keys go over it.
inline ShedConfig shed(double widthFt, double depthFt, Json doors = Json::array(),
                       Json windows = Json::array(), Json extra = Json::object()) {
    ShedConfig c =
        mergeConfig({{"WIDTH", widthFt}, {"DEPTH", depthFt}, {"DOORS", doors}, {"WINDOWS", windows}});
    c.update(extra);
    return c;
}

// The south wall of a 12 ft shed, 144 in. long, on a 7.5 ft wall of pitch 5, with door 1 between
// windows 2 and 0 (door 0 stands on the east wall, window 1 in the south gable):
//
//   0    9 win 2 27     54   door 1   90   99 win 0 117               144
//   |    [ 18 in. ]      [   36 in.    ]    [ 18 in. ]                   |
//                              c = 72         c = 108
//
// Door 1 may centre from 53 to 73 in., window 0 from 107 to 127 in.
inline ShedConfig doorBetweenTwoWindows() {
    return shed(
        12, 16, Json::array({door("east", 36, 50), door("south", 36, 50)}),
        Json::array({window("south", 18, 75), window("south", 14, 50, {{"gable", true}, {"sill_height", 96}}),
                     window("south", 18, 12.5)}));
}

} // namespace tc::test
