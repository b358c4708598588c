/*
 * Checks which layers each view mode shows and where their data comes from. The fixture's small
 * hand-made tables let the first tests compare order and pointer identity, while the later tests
 * run generated sheds through the same function and compare the view's box with the box of the
 * objects built from those layers. The last test pins the text form of the modes.
 */
#include "view-layers.h"

#include "fixtures.h"
#include "layer-meshes.h"
#include "layers.h"

#include <gtest/gtest.h>

#include <string>

namespace tc {
namespace {

using test::shared;

// The result holds views, so the characters behind the map's names must outlive it.
std::vector<std::string_view> namesOf(const LayerMap& map) {
    std::vector<std::string_view> names;
    for (const auto& [name, data] : map) names.push_back(name);
    return names;
}

// framing: skids (F), rim_joists; envelope: skids (E), subfloor, siding. The two skids arrays are
// distinct here so the test sees which one the envelope view takes.
struct TwoTables : ::testing::Test {
    LayerData framingSkids = shared({1}), rims = shared({2}), envelopeSkids = shared({3}),
              subfloor = shared({4}), siding = shared({5});
    FramingResult result;
    void SetUp() override {
        result.framing = test::layerMap({{"skids", framingSkids}, {"rim_joists", rims}});
        result.envelope =
            test::layerMap({{"skids", envelopeSkids}, {"subfloor", subfloor}, {"siding", siding}});
    }
};

TEST_F(TwoTables, EnvelopeKeepsFramingOrderAndTakesEnvelopeDataForSharedLayers) {
    LayerMap view = layersOfView(result, ViewMode::envelope);
    // Framing names come first, then the envelope names not yet listed. "skids" therefore appears
    // once, in its framing slot, although its data comes from the envelope table.
    EXPECT_EQ(namesOf(view), (std::vector<std::string_view>{"skids", "rim_joists", "subfloor", "siding"}));
    EXPECT_EQ(view.layers[0].second.get(), envelopeSkids.get());
    // Only the framing table has rim_joists, so the envelope view has to keep that entry.
    EXPECT_EQ(view.layers[1].second.get(), rims.get());
    EXPECT_EQ(view.layers[3].second.get(), siding.get()); // shared, not copied
}

TEST_F(TwoTables, FramingIsTheFramingTableAlone) {
    LayerMap view = layersOfView(result, ViewMode::framing);
    EXPECT_EQ(namesOf(view), (std::vector<std::string_view>{"skids", "rim_joists"}));
    EXPECT_EQ(view.layers[0].second.get(), framingSkids.get());
}

TEST(ViewLayers, FramingViewOfARealShedHasNoSkinRoofingTrimOrGlass) {
    Json design = mergeConfig({{"WINDOWS", Json::array({{{"wall", "east"}}})}});
    FramingResult result = generateShed(design);
    for (const auto& [name, data] : layersOfView(result, ViewMode::framing)) {
        auto layer = layerNamed(name);
        // A fatal assertion, because the next check dereferences `layer`.
        ASSERT_TRUE(layer) << name;
        EXPECT_NE(layerInfo(*layer).layerClass, LayerClass::envelope) << name;
    }
    // The same result does have a subfloor in the envelope view, so the loop above does not pass
    // merely because the shed lacks envelope layers.
    EXPECT_NE(layersOfView(result, ViewMode::envelope).find("subfloor"), nullptr);
}

TEST(ViewLayers, ViewBoundsIsTheBoxTheRebuildFramesOn) {
    ShedConfig design = mergeConfig({{"WIDTH", 12}});
    FramingResult result = generateShed(design);
    for (ViewMode mode : {ViewMode::envelope, ViewMode::framing}) {
        const Bounds box = viewBounds(result, mode);
        const Bounds built =
            modelBounds(buildLayerObjects(layersOfView(result, mode), ColorScheme::type, design));
        // Compared without tolerance: both routes must give the same box exactly.
        EXPECT_EQ(box.min, built.min) << viewModeName(mode);
        EXPECT_EQ(box.max, built.max) << viewModeName(mode);
    }
    // The two modes must differ in height, which shows that the mode reaches the computation.
    EXPECT_GT(viewBounds(result, ViewMode::envelope).max.z, viewBounds(result, ViewMode::framing).max.z);
    EXPECT_TRUE(viewBounds(FramingResult{}, ViewMode::envelope).isEmpty());
}

TEST(ViewLayers, ModeNames) {
    struct Case {
        std::string text;
        ViewMode mode;
    };
    // Matching is exact, so "Framing" with a capital gives envelope, just like the unknown "xray".
    for (const auto& c : std::vector<Case>{{"envelope", ViewMode::envelope},
                                           {"framing", ViewMode::framing},
                                           {"Framing", ViewMode::envelope},
                                           {"", ViewMode::envelope},
                                           {"xray", ViewMode::envelope}})
        EXPECT_EQ(viewModeNamed(c.text), c.mode) << c.text;
    EXPECT_EQ(viewModeName(ViewMode::framing), "framing");
    EXPECT_EQ(viewModeName(ViewMode::envelope), "envelope");
}

} // namespace
} // namespace tc
