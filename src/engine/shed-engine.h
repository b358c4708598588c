// The framing engine: one design record in, the whole shed out as triangle geometry grouped into
// named layers, plus the member list and the metadata the selection needs.
#pragma once

#include "shed-templates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

// A layer's triangles: nine floats (x, y, z of three corners, in feet) per triangle. Shared so a
// layer filed in both maps, and the viewport that draws it, use the one array without copying.
using LayerData = std::shared_ptr<const std::vector<float>>;

// Layer name to its triangles, in vocabulary order; only layers that received triangles.
struct LayerMap {
    std::vector<std::pair<std::string_view, LayerData>> layers;

    // The layer's array, or nullptr when the map has no such layer.
    const std::vector<float>* find(std::string_view name) const;
    bool empty() const { return layers.empty(); }
    auto begin() const { return layers.begin(); }
    auto end() const { return layers.end(); }
};

struct MemberRecord {
    std::string type;
    std::string size; // nominal, e.g. "2x8"
    double length;    // ft
    int count;
};

// Vertical reference heights, in feet above the underside of the skids.
struct Levels {
    double skid_bot, skid_top, joist_h, joist_bot, joist_top, subfloor_top, floor;
    double bot_plate_bot, bot_plate_top, top_plate1_top, top_plate1_bot, top_plate2_top, top_plate2_bot;
    double stud_bot, stud_top, eave, rise, ridge;
};

struct OpeningMeta {
    std::string type; // "door" or "window"
    std::string wall;
    int index; // position in DOORS or WINDOWS
    double s, e, zBot, zTop;
};

struct SelectionMeta {
    std::vector<OpeningMeta> openings; // all doors in order, then all windows
    double wallT;
    double zFloor;
};

struct FramingResult {
    LayerMap envelope;
    LayerMap framing;
    std::vector<MemberRecord> members;
    double zEave;
    double zRidge;
    SelectionMeta selectionMeta;
    Levels levels;
};

// Frames a design. Pure and total: missing or unusable values take the engine's fallbacks, values
// outside the slider ranges are framed as given, and every run of pieces is bounded, so any
// record returns a result.
FramingResult generateShed(const ShedConfig& config);

} // namespace tc
