// Layer groups: the nine switches of the layers panel and the rule that decides which layer
// objects they show.
#pragma once

#include "layer-objects.h"
#include "shed-templates.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tc {

// The layers each group contains are in LAYER_STYLES.
struct LayerGroup {
    std::string_view group; // "floor", "subfloor", "walls", ...
    std::string_view label; // its row in the layers panel: "Floor Framing", ...
};

inline constexpr std::size_t LAYER_GROUP_COUNT = 9;

// The groups in panel order. A layer may belong to several groups.
extern const std::array<LayerGroup, LAYER_GROUP_COUNT> LAYER_GROUPS;

// One switch per row of LAYER_GROUPS, in the same order.
using GroupSwitches = std::array<bool, LAYER_GROUP_COUNT>;

// Every group on: the start state, and what switching to the envelope view restores.
inline constexpr GroupSwitches ALL_GROUPS_ON = {true, true, true, true, true, true, true, true, true};

// Index of a group in LAYER_GROUPS, or nothing for an unknown name.
std::optional<std::size_t> layerGroupIndex(std::string_view group);

// True when the design's SIDING is exactly "T1-11".
bool hasT1_11Siding(const ShedConfig& config);

// Whether a layer shows: every group containing it is on, and a T1-11 siding layer also needs the
// Sheathing switch when the siding is T1-11. A name that is no engine layer always shows.
bool isLayerVisible(std::string_view layer, const GroupSwitches& switches, bool t1_11Siding);

// Sets `visible` on every object of the list (solids and edge overlays alike) by isLayerVisible.
void applyLayerVisibility(std::vector<LayerObject>& objects, const GroupSwitches& switches,
                          const ShedConfig& config);

} // namespace tc
