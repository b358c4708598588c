#include "flat-normals.h"

#include <algorithm>
#include <cstddef>

namespace tc {

std::vector<float> flatNormals(const std::vector<float>& positions) {
    const std::size_t triangles = positions.size() / 9;
    std::vector<float> normals(triangles * 9);
    for (std::size_t t = 0; t < triangles; ++t) {
        float* out = normals.data() + t * 9;
        triangleNormal(positions.data() + t * 9, out);
        std::copy_n(out, 3, out + 3);
        std::copy_n(out, 3, out + 6);
    }
    return normals;
}

} // namespace tc
