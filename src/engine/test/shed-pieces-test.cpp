// The pieces generateShedPieces records must be the model itself: written again, each layer's
// pieces rebuild that layer's array float for float, so counts and dimensions cannot drift.
#include "pieces.h"
#include "shed-pieces.h"

#include <map>
#include <string>

namespace tc {
namespace {

struct DesignCase {
    const char* name;
    ShedConfig config;
};

std::vector<DesignCase> designCases() {
    std::vector<DesignCase> cases = {
        {"defaults", DEFAULTS},
        {"no_roof", mergeConfig({{"ROOF_TYPE", "none"}})},
        {"gable_window", mergeConfig({{"WINDOWS", Json::array({{{"wall", "north"},
                                                                {"width", 24},
                                                                {"height", 24},
                                                                {"sill_height", 110},
                                                                {"x_center_pct", 40},
                                                                {"gable", true}}})}})},
    };
    for (const auto& t : TEMPLATES) cases.push_back({t.id.data(), mergeConfig(t.defaults)});
    return cases;
}

TEST(ShedPieces, EachLayersPiecesRebuildThatLayer) {
    for (const DesignCase& c : designCases()) {
        SCOPED_TRACE(c.name);
        const FramingResult framed = generateShed(c.config);
        const std::vector<ShedPiece> pieces = generateShedPieces(c.config);
        std::map<Layer, LayerBuffer> rebuilt;
        for (const ShedPiece& p : pieces) addShedPiece(rebuilt[p.layer], p);
        for (Layer layer : CUT_LAYERS) {
            const std::string_view name = layerInfo(layer).name;
            SCOPED_TRACE(std::string(name));
            const std::vector<float>* expected = framed.framing.find(name);
            std::vector<float> actual = rebuilt[layer].merge();
            if (!expected) {
                EXPECT_TRUE(actual.empty());
                continue;
            }
            EXPECT_EQ(actual, *expected);
        }
    }
}

TEST(ShedPieces, EveryPieceBelongsToAPartOfTheShed) {
    for (const DesignCase& c : designCases()) {
        SCOPED_TRACE(c.name);
        for (const ShedPiece& p : generateShedPieces(c.config))
            EXPECT_NE(p.where, "interior") << layerInfo(p.layer).name << " at " << p.lo[0] << ", " << p.lo[1]
                                           << ", " << p.lo[2] << " ft";
    }
}

// On the default 10 x 16 gable shed: studs per wall side and rafters per slope come in the numbers
// a framer counts on the model, and the gable studs split between the two gables.
TEST(ShedPieces, DefaultShedSortsPiecesByWallAndSlope) {
    std::map<std::pair<Layer, std::string_view>, int> counts;
    for (const ShedPiece& p : generateShedPieces(DEFAULTS)) ++counts[{p.layer, p.where}];
    EXPECT_EQ((counts[{Layer::rafters, "west slope"}]), (counts[{Layer::rafters, "east slope"}]));
    EXPECT_GT((counts[{Layer::gable_studs, "south gable"}]), 0);
    EXPECT_EQ((counts[{Layer::gable_studs, "south gable"}]), (counts[{Layer::gable_studs, "north gable"}]));
    for (std::string_view wall : {"south wall", "north wall", "west wall", "east wall"})
        EXPECT_GT((counts[{Layer::studs, wall}]), 0) << wall;
}

} // namespace
} // namespace tc
