// The layer object list: what one rebuild turns the engine's layers into. Pure data, so the
// renderer only uploads and draws it, and visibility, colours, framing and picking work on it
// without a display.
#pragma once

#include "bounds.h"
#include "color-schemes.h"
#include "shed-engine.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

// How a solid mesh is shaded. Textured kinds use a cached texture over a white base colour.
enum class MaterialKind { plain, lumber, siding, shingles, glass };

struct Material {
    MaterialKind kind = MaterialKind::plain;
    Rgb color = 0xFFFFFF;
    float roughness = 0.7f;
    float metalness = 0.05f;
    float opacity = 1.0f;   // below 1 only for glass, which is blended
    bool depthWrite = true; // glass writes no depth, so what lies behind it stays visible
    bool drawLast = false;  // glass is drawn after every other object
    // Every solid draws both faces with flat shading.
};

enum class ObjectKind { solid, edges };

// An allocator that leaves new elements default-initialised, which for floats means unwritten, so
// sizing an array that is about to be filled does not clear it first.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Per-vertex attributes of a solid (texture coordinates), written whole by the mesh pass.
using VertexFloats = std::vector<float, UninitialisedAllocator<float>>;

// Edge overlays are black lines one pixel wide.
inline constexpr Rgb EDGE_COLOR = 0x000000;

struct LayerObject {
    ObjectKind kind = ObjectKind::solid;
    std::string_view partName; // the engine layer name it was built from

    // Solid: the engine's triangle array itself (nine floats per triangle, shared, never copied).
    // Edges: line segments, six floats (two points) per segment.
    LayerData positions;

    // The renderer takes each solid's normals from its triangles' planes, so none are kept here.
    VertexFloats uvs;  // textured solids only: two floats per vertex
    Material material; // solid only
    Bounds bounds;
    bool visible = true;

    std::size_t floatCount() const { return positions ? positions->size() : 0; }
};

// Box of every object in the list, visible or hidden, solids and overlays alike; empty when the
// list is empty. Hiding a layer therefore never moves the orbit target.
Bounds modelBounds(const std::vector<LayerObject>& objects);

} // namespace tc
