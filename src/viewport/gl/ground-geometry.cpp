/*
 * Builds two fixed vertex arrays from the header's constants: a textured ground square of two
 * triangles, and a grid of coloured line pairs just above it.
 */
#include "ground-geometry.h"

namespace tc {

GroundMesh groundMesh() {
    const float h = static_cast<float>(GROUND_SIZE / 2), z = static_cast<float>(GROUND_Z);
    const float r = static_cast<float>(GROUND_TEXTURE_REPEAT);
    // Corners counter-clockwise seen from above: south-west, south-east, north-east, north-west.
    const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    const float uv[4][2] = {{0, 0}, {r, 0}, {r, r}, {0, r}};
    GroundMesh mesh;
    // Both triangles share the diagonal from corner 0 to corner 2, so those corners are emitted
    // twice: six vertices, no index buffer.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        mesh.positions.insert(mesh.positions.end(), {corners[corner][0], corners[corner][1], z});
        mesh.uvs.insert(mesh.uvs.end(), {uv[corner][0], uv[corner][1]});
    }
    return mesh;
}

GridLines gridLines() {
    const float h = static_cast<float>(GROUND_SIZE / 2), z = static_cast<float>(GRID_Z);
    const float step = static_cast<float>(GROUND_SIZE / GRID_DIVISIONS);
    const float centre = 0x44 / 255.0f, other = 0x33 / 255.0f;
    GridLines grid;
    // The bound is inclusive: 100 divisions need 101 lines each way, with k from -50 to 50 and i =
    // 50 on the centre.
    for (int i = 0; i <= GRID_DIVISIONS; ++i) {
        float k = -h + static_cast<float>(i) * step;
        float c = i == GRID_DIVISIONS / 2 ? centre : other;
        grid.positions.insert(grid.positions.end(), {-h, k, z, h, k, z, k, -h, z, k, h, z});
        grid.colors.insert(grid.colors.end(), 12, c);
    }
    return grid;
}

} // namespace tc
