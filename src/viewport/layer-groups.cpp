/*
 * Works out which layer objects show from the group switches. applyLayerVisibility reads the
 * siding choice once, then isLayerVisible finds each named layer's style row and tests its group
 * bits against the switches, bit i against row i of LAYER_GROUPS. Objects with an empty partName
 * keep their current flag.
 */
#include "layer-groups.h"

#include "layer-styles.h"

namespace tc {

// In the order of the group bits of LAYER_STYLES (groups::floor first).
const std::array<LayerGroup, LAYER_GROUP_COUNT> LAYER_GROUPS = {{
    {"floor", "Floor Framing"},
    {"subfloor", "Subfloor"},
    {"walls", "Walls"},
    {"doors_windows", "Doors & Windows"},
    {"roof", "Roof"},
    {"sheathing", "Sheathing"},
    {"siding", "Siding"},
    {"shingles", "Shingles"},
    {"trim", "Trim"},
}};

std::optional<std::size_t> layerGroupIndex(std::string_view group) {
    for (std::size_t i = 0; i < LAYER_GROUPS.size(); ++i)
        if (LAYER_GROUPS[i].group == group) return i;
    return std::nullopt;
}

bool hasT1_11Siding(const ShedConfig& config) {
    return textOr(config, "SIDING", "") == "T1-11";
}

bool isLayerVisible(std::string_view layer, const GroupSwitches& switches, bool t1_11Siding) {
    const LayerStyle* style = layerStyleNamed(layer);
    if (!style) return true;
    for (std::size_t i = 0; i < LAYER_GROUPS.size(); ++i)
        if (!switches[i] && style->inGroup(i)) return false;
    // Resolved once, on the first call to get this far; the dereference needs a LAYER_GROUPS row
    // named "sheathing".
    static const std::size_t sheathing = *layerGroupIndex("sheathing");
    // With T1-11, `siding` carries only the siding group bit, yet it also hides when Sheathing is
    // off.
    return !(style->t1_11 && t1_11Siding && !switches[sheathing]);
}

void applyLayerVisibility(std::vector<LayerObject>& objects, const GroupSwitches& switches,
                          const ShedConfig& config) {
    bool t1_11 = hasT1_11Siding(config);
    for (auto& object : objects)
        if (!object.partName.empty()) object.visible = isLayerVisible(object.partName, switches, t1_11);
}

} // namespace tc
