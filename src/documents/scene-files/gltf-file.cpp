/*
 * Builds a glTF model in memory and serialises it as a single binary file. Every layer with at
 * least one whole triangle adds its positions and normals to one shared buffer, then a material, a
 * mesh and a node. These parts refer to each other by index, taken right after each push, so an
 * index must be read before another element is added to the same list. All nodes hang directly
 * from the one scene.
 */
#include "gltf-file.h"

#include "flat-normals.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace tc {

namespace {

// Applies to positions only; normals are turned with a scale of 1 to keep their length.
constexpr double METRES_PER_FOOT = 0.3048;

// sRGB byte to the linear value the base colour factor holds.
double linearChannel(unsigned byte) {
    // Byte 128 gives c = 0.502 and a linear value of about 0.216; 0 and 255 map to 0 and 1.
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Engine (x east, y north, z up) to glTF (x, y up, z south): a rotation, so windings and normals
// keep their sense.
void appendTurned(std::vector<float>& out, float x, float y, float z, double scale) {
    // The point (10, 16, 8) in feet becomes (3.048, 2.4384, -4.8768) in metres.
    out.push_back(float(x * scale));
    out.push_back(float(z * scale));
    out.push_back(float(-y * scale));
}

// Appends `values` to the buffer as a view and an accessor of VEC3 floats; returns the accessor.
int addVec3Accessor(tinygltf::Model& model, const std::vector<float>& values, bool withBounds) {
    // The model must already hold its buffer; writeGlb adds it before the first layer.
    tinygltf::Buffer& buffer = model.buffers[0];
    // Each call appends whole triples of 4-byte floats, so every offset stays a multiple of 4, the
    // alignment glTF asks of float data.
    const std::size_t offset = buffer.data.size();
    buffer.data.resize(offset + values.size() * sizeof(float));
    std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(float));

    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = values.size() * sizeof(float);
    view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
    model.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = values.size() / 3;
    accessor.type = TINYGLTF_TYPE_VEC3;
    if (withBounds) {
        // glTF requires bounds on positions. Starting from the opposite extremes lets the first
        // vertex set both, and i % 3 picks the axis.
        std::vector<double> low(3, std::numeric_limits<double>::max()), high(3, std::numeric_limits<double>::lowest());
        for (std::size_t i = 0; i < values.size(); ++i) {
            low[i % 3] = std::min(low[i % 3], double(values[i]));
            high[i % 3] = std::max(high[i % 3], double(values[i]));
        }
        accessor.minValues = low;
        accessor.maxValues = high;
    }
    model.accessors.push_back(accessor);
    return int(model.accessors.size()) - 1;
}

tinygltf::Material materialOf(const SceneLayer& layer) {
    tinygltf::Material material;
    material.name = layer.name;
    material.doubleSided = true; // the view draws both faces of every solid
    // The clamps here and below keep the factors in the 0 to 1 range the format allows.
    const double opacity = std::clamp(double(layer.material.opacity), 0.0, 1.0);
    // The colour is packed with red in the high byte: 0x3366CC gives 0x33, 0x66 and 0xCC.
    material.pbrMetallicRoughness.baseColorFactor = {linearChannel((layer.color >> 16) & 0xFF),
                                                     linearChannel((layer.color >> 8) & 0xFF),
                                                     linearChannel(layer.color & 0xFF), opacity};
    material.pbrMetallicRoughness.roughnessFactor = std::clamp(double(layer.material.roughness), 0.0, 1.0);
    material.pbrMetallicRoughness.metallicFactor = std::clamp(double(layer.material.metalness), 0.0, 1.0);
    // Viewers ignore the alpha value in OPAQUE mode, so a see-through layer needs BLEND.
    material.alphaMode = opacity < 1 ? "BLEND" : "OPAQUE";
    return material;
}

} // namespace

GlbBytes writeGlb(const std::vector<SceneLayer>& layers) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Tavish Corrow";
    model.buffers.emplace_back();
    tinygltf::Scene scene;
    scene.name = "shed";
    for (const SceneLayer& layer : layers) {
        // Nine floats make one triangle. Skipping smaller layers also avoids accessors with a
        // count of zero, which glTF does not allow.
        if (!layer.positions || layer.positions->size() < 9) continue;
        const std::vector<float>& source = *layer.positions;
        // Drops an incomplete last triangle: of 20 floats, 18 are used.
        const std::size_t used = source.size() - source.size() % 9;
        std::vector<float> positions, normals;
        positions.reserve(used);
        normals.reserve(used);
        // Computed in the engine's axes and indexed like the source, then turned in the same loop
        // as the positions so both stay in step.
        const std::vector<float> engineNormals = flatNormals(source);
        for (std::size_t i = 0; i < used; i += 3) {
            appendTurned(positions, source[i], source[i + 1], source[i + 2], METRES_PER_FOOT);
            appendTurned(normals, engineNormals[i], engineNormals[i + 1], engineNormals[i + 2], 1);
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = addVec3Accessor(model, positions, true);
        primitive.attributes["NORMAL"] = addVec3Accessor(model, normals, false);
        model.materials.push_back(materialOf(layer));
        primitive.material = int(model.materials.size()) - 1;

        tinygltf::Mesh mesh;
        mesh.name = layer.name;
        mesh.primitives.push_back(primitive);
        model.meshes.push_back(mesh);
        tinygltf::Node node;
        node.name = layer.name;
        node.mesh = int(model.meshes.size()) - 1;
        model.nodes.push_back(node);
        scene.nodes.push_back(int(model.nodes.size()) - 1);
    }
    model.buffers[0].name = "geometry";
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    if (model.buffers[0].data.empty()) model.buffers.clear(); // a buffer of no bytes is not allowed

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    // The two flags turn off pretty printing and select the binary form.
    if (!writer.WriteGltfSceneToStream(&model, out, false, true)) return {{}, "the glTF writer failed"};
    return {out.str(), {}};
}

} // namespace tc
