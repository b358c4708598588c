/*
 * Takes the normals from solidMeshData under the plain material and copies them into an ordinary
 * vector.
 */
#include "flat-normals.h"

#include "layer-meshes.h"

namespace tc {

std::vector<float> flatNormals(const std::vector<float>& positions) {
    VertexFloats normals = solidMeshData(positions, MaterialKind::plain).normals;
    return {normals.begin(), normals.end()};
}

} // namespace tc
