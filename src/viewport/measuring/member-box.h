// The framing member under the pointer: the triangles of a layer mesh connected to the hit one
// through shared corner points, and their box.
#pragma once

#include "bounds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tc {

// For every corner point of a mesh, the triangles that have a corner there. A corner's key is its
// x, y and z times 1000, each truncated toward zero, so points closer than a thousandth of a foot
// may share a key, and a member's corners meet its own triangles exactly. Built once per mesh
// (nine floats per triangle) and kept with it; a rebuilt mesh gets a new one.
class VertexMap {
  public:
    VertexMap() = default;
    explicit VertexMap(const std::vector<float>& positions);

    std::size_t triangleCount() const { return cornerGroup_.size() / 3; }
    // The group of triangles sharing the key of corner `corner` (0..2) of `triangle`.
    std::size_t groupOf(std::size_t triangle, int corner) const { return cornerGroup_[triangle * 3 + corner]; }
    // The triangles of a group, each once, in ascending order.
    const std::uint32_t* groupBegin(std::size_t group) const { return members_.data() + groupStart_[group]; }
    const std::uint32_t* groupEnd(std::size_t group) const { return members_.data() + groupStart_[group + 1]; }
    std::size_t groupCount() const { return groupStart_.empty() ? 0 : groupStart_.size() - 1; }

  private:
    std::vector<std::uint32_t> cornerGroup_; // per corner, three per triangle
    std::vector<std::uint32_t> groupStart_;  // offsets into members_, one past the last at the end
    std::vector<std::uint32_t> members_;
};

// The box of every triangle reached from `triangle` by a breadth-first walk over shared corner
// keys: one member, or members that share a corner point exactly. Empty for a triangle outside
// the mesh.
Bounds connectedMemberBox(const std::vector<float>& positions, const VertexMap& map, std::size_t triangle);

} // namespace tc
