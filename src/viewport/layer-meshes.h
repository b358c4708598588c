// Turns a layer table into the layer object list: per non-empty layer one solid mesh with its
// normals, texture coordinates and material, then (except for window glass) its edge overlay.
#pragma once

#include "flat-normals.h"
#include "layer-objects.h"

#include <string_view>
#include <vector>

namespace tc {

// Texture tiles in feet: u runs across tileW, v across tileH. Lumber wears the wood grain, the
// siding layers the grooved siding (their material kind is in LAYER_STYLES).
inline constexpr double LUMBER_TILE_ACROSS = 1.2, LUMBER_TILE_ALONG = 4.0;
inline constexpr double SIDING_TILE_W = 4.0, SIDING_TILE_H = 8.0;
inline constexpr double SHINGLE_TILE_W = 3.0, SHINGLE_TILE_H = 3.0;

// Material of a layer by its name, of the kind LAYER_STYLES gives it: siding, shingles (only
// `shingles`, not `dormer_shingles`), lumber, glass for `window_glass`, otherwise plain in
// colorForLayer's colour. A name that is no engine layer is plain grey.
Material materialForLayer(std::string_view layer, ColorScheme scheme, const ShedConfig& config);

// Texture coordinates, two floats per vertex, for a textured kind (lumber: along the longest edge
// of each triangle; siding and shingles: planar by the dominant axis of the triangle's normal).
// Empty for plain and glass.
std::vector<float> textureCoordinates(const std::vector<float>& positions, MaterialKind kind);

// What a solid mesh carries besides its positions.
struct SolidMeshData {
    VertexFloats normals; // flatNormals
    VertexFloats uvs;     // textureCoordinates
    Bounds bounds;
};

// Normals, texture coordinates and box of one layer's triangles, computed in one pass.
SolidMeshData solidMeshData(const std::vector<float>& positions, MaterialKind kind);

// The object list of a rebuild, in the table's order: each layer with a non-empty array gives its
// solid (with its texture coordinates, no normals), followed by its edge overlay unless it is
// `window_glass`. All objects start visible;
// apply layer visibility afterwards.
std::vector<LayerObject> buildLayerObjects(const LayerMap& layers, ColorScheme scheme,
                                           const ShedConfig& config);

// Gives every plain-coloured solid its colorForLayer colour (after a scheme or design colour
// change); overlays stay black and textured solids keep their white base colour.
void recolorLayerObjects(std::vector<LayerObject>& objects, ColorScheme scheme, const ShedConfig& config);

} // namespace tc
