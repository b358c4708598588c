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

} // namespace tc::test
