#include "obj-file.h"

#include "flat-normals.h"
#include "json-text.h"

#include <charconv>

namespace tc {

namespace {

// Appends `value` in the fewest digits that read back as the same number: a float's own shortest
// form ("0.3", not the "0.30000001192092896" of the double it widens to), so the file stays a
// third of the size and is written several times faster.
template <class Number> void appendShortest(std::string& text, Number value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
}

void appendNumbers(std::string& text, std::string_view tag, float a, float b, float c) {
    text.append(tag);
    for (float value : {a, b, c}) {
        text.push_back(' ');
        appendShortest(text, value);
    }
    text.push_back('\n');
}

// A colour channel of 0 to 255 as the 0 to 1 the library writes.
std::string channelText(Rgb color, int shift) {
    // The byte is only scaled, with no conversion to linear: 128 gives about 0.502.
    return jsNumberText(double((color >> shift) & 0xFF) / 255.0);
}

} // namespace

ObjFiles writeObj(const std::vector<SceneLayer>& layers, std::string_view mtlFileName) {
    ObjFiles files;
    files.obj = "# Tavish Corrow shed, units: feet, z up\nmtllib ";
    files.obj.append(mtlFileName);
    files.obj.push_back('\n');
    files.mtl = "# Tavish Corrow shed materials\n";
    std::size_t vertex = 1, normal = 1;
    for (const SceneLayer& layer : layers) {
        if (!layer.positions) continue;
        const std::vector<float>& p = *layer.positions;
        const std::vector<float> normals = flatNormals(p);
        const std::size_t triangles = p.size() / 9;
        files.obj.append("g ").append(layer.name).append("\nusemtl ").append(layer.name).push_back('\n');
        for (std::size_t i = 0; i < triangles * 9; i += 3)
            appendNumbers(files.obj, "v", p[i], p[i + 1], p[i + 2]);
        for (std::size_t t = 0; t < triangles; ++t)
            appendNumbers(files.obj, "vn", normals[t * 9], normals[t * 9 + 1], normals[t * 9 + 2]);
        for (std::size_t t = 0; t < triangles; ++t, vertex += 3, ++normal) {
            files.obj.append("f");
            for (std::size_t k = 0; k < 3; ++k) {
                files.obj.push_back(' ');
                appendShortest(files.obj, vertex + k);
                files.obj.append("//");
                appendShortest(files.obj, normal);
            }
            files.obj.push_back('\n');
        }
        files.mtl.append("\nnewmtl ").append(layer.name).append("\nKd ");
        files.mtl.append(channelText(layer.color, 16)).append(" ").append(channelText(layer.color, 8));
        files.mtl.append(" ").append(channelText(layer.color, 0)).append("\nKa 0 0 0\nKs 0.05 0.05 0.05\nd ");
        files.mtl.append(jsNumberText(layer.material.opacity)).append("\nillum 2\n");
    }
    return files;
}

} // namespace tc
