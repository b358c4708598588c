// The 3D files read back by an independent reader (assimp's command-line tool): one mesh per
// layer with the engine's triangles, metres with y up for glTF, the OBJ with its materials.
#include "gltf-file.h"
#include "json-text.h"
#include "layer-groups.h"
#include "obj-file.h"
#include "temp-folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace tc {
namespace {

// The initial state, no meshes and zero bounds, is also what a reader that could not start
// returns. The mesh count check then fails for a shed with layers.
struct ReadBack {
    std::map<std::string, int> facesByMesh;
    std::array<double, 3> min{}, max{};
};

// What `assimp info` reports of a file: each mesh's faces and the model's bounds.
ReadBack readWithAssimp(const std::filesystem::path& file) {
    ReadBack read;
    const std::string command = "assimp info '" + file.string() + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return read;
    std::string out;
    char chunk[4096];
    // Reads until the tool closes its output, so the report is complete before the pipe is closed.
    // Only the n bytes just read are appended, as the last chunk is usually short.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    pclose(pipe);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        double a, b, c;
        // Only a line with all three numbers counts; other lines leave the bounds as they were.
        if (std::sscanf(line.c_str(), "Minimum point (%lf %lf %lf)", &a, &b, &c) == 3) read.min = {a, b, c};
        if (std::sscanf(line.c_str(), "Maximum point (%lf %lf %lf)", &a, &b, &c) == 3) read.max = {a, b, c};
        char name[128];
        int vertices, bones, faces;
        // The mesh index is skipped and not counted, which leaves four values to match. A line
        // such as "0 (siding): [36 / 0 / 12" gives siding 12 faces. The limit of 127 characters
        // leaves room for the terminator in name.
        if (std::sscanf(line.c_str(), " %*d (%127[^)]): [%d / %d / %d", name, &vertices, &bones, &faces) == 4)
            read.facesByMesh[name] = faces;
    }
    return read;
}

// The members initialise in the order they are declared, and later ones use earlier ones: folder
// refers into scratch, result needs design, and layers needs both. Keep that order.
struct SceneFiles : ::testing::Test {
    test::TempFolder scratch; // its own per test: the tests run side by side
    const std::filesystem::path& folder = scratch.path();
    ShedConfig design = mergeConfig(findTemplate("workshop")->defaults);
    FramingResult result = generateShed(design);
    std::vector<SceneLayer> layers = sceneLayers(result, design, ViewState{});

    void write(const std::string& name, const std::string& bytes) { test::writeBytes(folder / name, bytes); }
    // The equal count catches extra meshes, and the lookup by name catches lacking ones, as at()
    // throws. A triangle is nine floats, so 108 floats must read back as 12 faces.
    void expectEveryLayer(const ReadBack& read) {
        EXPECT_EQ(read.facesByMesh.size(), layers.size());
        for (const SceneLayer& layer : layers)
            EXPECT_EQ(read.facesByMesh.at(layer.name), int(layer.positions->size() / 9)) << layer.name;
    }
};

TEST_F(SceneFiles, GlbHasAMeshPerLayerInMetresWithYUp) {
    const GlbBytes glb = writeGlb(layers);
    ASSERT_EQ(glb.error, "");
    EXPECT_EQ(glb.bytes.substr(0, 4), "glTF");
    write("shed.glb", glb.bytes);
    const ReadBack read = readWithAssimp(folder / "shed.glb");
    expectEveryLayer(read);
    // x stays, height becomes y, north becomes -z; feet become metres.
    const Bounds box = viewBounds(result, ViewMode::envelope);
    // Negating north swaps its ends, so the least z comes from the greatest y: a shed from y 0 to
    // 16 ft runs from z -4.8768 to 0 m.
    const std::array<double, 3> min = {box.min.x * 0.3048, box.min.z * 0.3048, -box.max.y * 0.3048};
    const std::array<double, 3> max = {box.max.x * 0.3048, box.max.z * 0.3048, -box.min.y * 0.3048};
    for (int i = 0; i < 3; ++i) {
        // A millimetre of tolerance absorbs single-precision positions and the rounding of the
        // printed bounds.
        EXPECT_NEAR(read.min[i], min[i], 1e-3) << i;
        EXPECT_NEAR(read.max[i], max[i], 1e-3) << i;
    }
    EXPECT_NE(glb.bytes.find(R"("alphaMode":"BLEND")"), std::string::npos) << "the window glass";
}

TEST_F(SceneFiles, ObjCarriesItsMaterialsAndFaceNormals) {
    const ObjFiles files = writeObj(layers, "shed.mtl");
    write("shed.obj", files.obj);
    write("shed.mtl", files.mtl);
    expectEveryLayer(readWithAssimp(folder / "shed.obj"));
    // The read-back holds only face counts and bounds, so materials and normals are looked for in
    // the text itself.
    EXPECT_NE(files.obj.find("mtllib shed.mtl\n"), std::string::npos);
    EXPECT_NE(files.obj.find("usemtl siding\n"), std::string::npos);
    EXPECT_NE(files.obj.find("\nvn "), std::string::npos);
    const Rgb siding = colorForLayer("siding", ColorScheme::type, design);
    std::ostringstream kd;
    // Only the red channel is compared: a siding colour of 0xCC8844 has red 204, and 204 / 255 is
    // 0.8.
    kd << "newmtl siding\nKd " << jsNumberText(((siding >> 16) & 0xFF) / 255.0);
    EXPECT_NE(files.mtl.find(kd.str()), std::string::npos) << files.mtl;
}

TEST_F(SceneFiles, TheFilesHoldWhatTheViewShows) {
    // One layer is left out by the mode and another by a group switch, so both filters are tested
    // in one view.
    ViewState framing;
    framing.mode = ViewMode::framing;
    framing.groups[*layerGroupIndex("roof")] = false;
    std::map<std::string, bool> names;
    for (const SceneLayer& layer : sceneLayers(result, design, framing)) names[layer.name] = true;
    EXPECT_TRUE(names.count("studs"));
    EXPECT_FALSE(names.count("siding")) << "the framing view builds no skin";
    EXPECT_FALSE(names.count("rafters")) << "the roof group is off";
    EXPECT_EQ(writeGlb({}).error, "") << "an empty view still makes a valid file";
}

} // namespace
} // namespace tc
