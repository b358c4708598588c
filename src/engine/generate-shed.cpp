/*
 * Turns a shed design into triangle layers plus the levels and opening data that go with them. A
 * config is first read into one Shed, and the builders then append their pieces in turn to one
 * shared set of layer buffers. Once they are done, each filled buffer is emptied into a block of
 * arrays that the envelope and framing results both point into.
 */
#include "framing-context.h"

#include <algorithm>

namespace tc {

// Null also stands for a layer that received no pieces, since frameShed leaves empty layers out.
const std::vector<float>* LayerMap::find(std::string_view name) const {
    for (const auto& [layerName, data] : layers)
        if (layerName == name) return data.get();
    return nullptr;
}

namespace {

SelectionMeta selectionMetaOf(const Shed& s) {
    SelectionMeta meta{{}, s.wallT, s.levels.floor};
    meta.openings.reserve(s.allOpenings.size());
    for (const auto& [wall, o] : s.allOpenings)
        meta.openings.push_back(
            {o.isDoor ? "door" : "window", std::string(wallName(wall)), o.index, o.s, o.e, o.zBot, o.zTop});
    return meta;
}

} // namespace

FramingResult generateShed(const ShedConfig& config) {
    return frameShed(readShed(config), {});
}

FramingResult frameShed(const Shed& s, const PieceRecorders& recorders) {
    Layers layers;
    for (std::size_t i = 0; i < LAYER_COUNT; ++i) layers.buffers[i].recordCalls(recorders[i]);
    // Reservations together stay within the budget, however far the estimates reach.
    const auto capacities = layerCapacities(s);
    // A running copy, so reserving spends none of the budget itself. With 1000 floats left and
    // estimates of 700 and 500, the first layer reserves 700 and the second 300.
    std::size_t unreserved = layers.budget.left;
    for (std::size_t i = 0; i < LAYER_COUNT; ++i) {
        const std::size_t floats = std::min(capacities[i], unreserved);
        layers.buffers[i].reserve(floats);
        if (recorders[i]) recorders[i]->reserve(floats / BOX_FLOATS);
        unreserved -= floats;
    }
    FramingResult result;

    buildFloor(s, layers, result.members);
    buildFoundation(s, layers, result.members);
    buildWalls(s, layers);
    buildDoorLeaves(s, layers);
    buildWindows(s, layers);
    if (s.trim) buildOpeningTrim(s, layers);
    if (s.hasGables()) {
        buildGableFraming(s, layers);
        buildGableSkins(s, layers);
    } else if (s.roofType == RoofType::shed) {
        buildShedRoof(s, layers);
    }
    if (s.trim) buildCornerBoards(s, layers);
    buildRamp(s, layers);

    // The layer arrays live in one shared block, one allocation for all of them, and each LayerData
    // points into it; the block goes when the last layer taken from this result is released.
    auto arrays = std::make_shared<std::array<std::vector<float>, LAYER_COUNT>>();
    result.envelope.layers.reserve(LAYER_COUNT);
    result.framing.layers.reserve(LAYER_COUNT);
    for (const LayerInfo& info : LAYER_VOCABULARY) {
        LayerBuffer& buffer = layers[info.layer];
        // merge leaves the buffer empty, so this test has to come first.
        if (buffer.empty()) continue;
        std::vector<float>& array = (*arrays)[static_cast<std::size_t>(info.layer)];
        array = buffer.merge();
        LayerData data(arrays, &array);
        // Both tests are negative, so a layer that is neither purely framing nor purely envelope
        // lands in both results, sharing one array.
        if (info.layerClass != LayerClass::framing) result.envelope.layers.emplace_back(info.name, data);
        if (info.layerClass != LayerClass::envelope) result.framing.layers.emplace_back(info.name, data);
    }
    result.zEave = s.levels.eave;
    result.zRidge = s.levels.ridge;
    result.levels = s.levels;
    result.selectionMeta = selectionMetaOf(s);
    return result;
}

} // namespace tc
