// A click in the 3D view: telling a click from a camera drag, and the ray cast from the pointer
// through the visible layer meshes to the record it selects.
#pragma once

#include "hit-classification.h"
#include "hit-test.h"
#include "orbit-camera.h"

#include <vector>

namespace tc {

// A pointer position in window pixels.
struct PixelPoint {
    double x = 0, y = 0;
};

// A press and release at most 5 pixels apart are a click; farther apart they end a camera drag.
bool isClick(PixelPoint press, PixelPoint release);

// The ray from `camera` (with its projection and view offset) through the pointer in the view
// rectangle `view`; nothing for a view without area.
std::optional<Ray> rayThroughPixel(const OrbitCamera& camera, const PixelRect& view, PixelPoint pointer);

// The nearest visible solid of the layer object list under the pointer: edge overlays and layers
// switched off are never hit; window glass is hit like any mesh.
std::optional<LayerHit> pickLayer(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                  const PixelRect& view, PixelPoint pointer);

// What a click at the pointer selects: the nearest hit, classified. Nothing when the ray meets no
// layer mesh (the sky, the ground) or the hit classifies to nothing.
std::optional<SelectionRecord> pickSelection(const std::vector<LayerObject>& objects,
                                             const OrbitCamera& camera, const PixelRect& view,
                                             PixelPoint pointer, const ShedConfig& design,
                                             const RebuildFacts& facts);

} // namespace tc
