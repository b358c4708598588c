#include "layer-groups.h"

#include <algorithm>

namespace tc {

namespace {

constexpr std::string_view FLOOR[] = {"skids", "floor_joists", "beam", "blocking", "rim_joists"};
constexpr std::string_view SUBFLOOR[] = {"subfloor"};
constexpr std::string_view WALLS[] = {"plates",   "studs", "king_studs",   "jack_studs", "headers",
                                      "cripples", "sills", "corner_studs", "rim_joists", "gable_studs"};
constexpr std::string_view DOORS_WINDOWS[] = {"door_rails",       "door_stiles",  "door_brace_lower",
                                              "door_brace_upper", "door_siding",  "door_hardware",
                                              "window_frame",     "window_glass", "door_panel_trim"};
constexpr std::string_view ROOF[] = {"rafters",          "ridge",          "gussets",        "rafter_ties",
                                     "collar_ties",      "hurricane_ties", "roof_sheathing", "shingles",
                                     "fascia",           "soffit",         "drip_edge",      "gable_siding",
                                     "gable_studs",      "dormer_frame",   "dormer_rafters", "dormer_siding",
                                     "dormer_sheathing", "dormer_shingles"};
constexpr std::string_view SHEATHING[] = {"sheathing", "roof_sheathing"};
constexpr std::string_view SIDING[] = {"siding", "gable_siding", "door_siding"};
constexpr std::string_view SHINGLES[] = {"shingles"};
constexpr std::string_view TRIM[] = {"trim", "opening_trim", "door_panel_trim", "fascia", "soffit"};

} // namespace

const std::array<LayerGroup, LAYER_GROUP_COUNT> LAYER_GROUPS = {{
    {"floor", "Floor Framing", FLOOR},
    {"subfloor", "Subfloor", SUBFLOOR},
    {"walls", "Walls", WALLS},
    {"doors_windows", "Doors & Windows", DOORS_WINDOWS},
    {"roof", "Roof", ROOF},
    {"sheathing", "Sheathing", SHEATHING},
    {"siding", "Siding", SIDING},
    {"shingles", "Shingles", SHINGLES},
    {"trim", "Trim", TRIM},
}};

const std::array<std::string_view, 3> T1_11_SIDING_LAYERS = {"siding", "gable_siding", "door_siding"};

std::optional<std::size_t> layerGroupIndex(std::string_view group) {
    for (std::size_t i = 0; i < LAYER_GROUPS.size(); ++i)
        if (LAYER_GROUPS[i].group == group) return i;
    return std::nullopt;
}

bool hasT1_11Siding(const ShedConfig& config) {
    return textOr(config, "SIDING", "") == "T1-11";
}

bool isLayerVisible(std::string_view layer, const GroupSwitches& switches, bool t1_11Siding) {
    for (std::size_t i = 0; i < LAYER_GROUPS.size(); ++i) {
        const auto& layers = LAYER_GROUPS[i].layers;
        if (!switches[i] && std::find(layers.begin(), layers.end(), layer) != layers.end()) return false;
    }
    static const std::size_t sheathing = *layerGroupIndex("sheathing");
    bool hideT1 = t1_11Siding && !switches[sheathing];
    return !(hideT1 && std::find(T1_11_SIDING_LAYERS.begin(), T1_11_SIDING_LAYERS.end(), layer) !=
                           T1_11_SIDING_LAYERS.end());
}

void applyLayerVisibility(std::vector<LayerObject>& objects, const GroupSwitches& switches,
                          const ShedConfig& config) {
    bool t1_11 = hasT1_11Siding(config);
    for (auto& object : objects)
        if (!object.partName.empty()) object.visible = isLayerVisible(object.partName, switches, t1_11);
}

} // namespace tc
