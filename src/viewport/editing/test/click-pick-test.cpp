#include "click-pick.h"

#include "designs.h"
#include "layer-groups.h"
#include "layer-meshes.h"
#include "view-layers.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(IsClick, FivePixelsApartIsStillAClick) {
    const struct {
        PixelPoint release;
        bool click;
    } cases[] = {{{100, 100}, true},  {{105, 100}, true},  {{103, 104}, true},
                 {{106, 100}, false}, {{104, 104}, false}, {{100, 94}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isClick({100, 100}, c.release), c.click) << c.release.x << ", " << c.release.y;
}

// The defaults seen square-on from the south, 20 ft out at door height, in an 800 × 600 view
// whose top-left corner is at (100, 50) in the window: the view's centre looks at the middle of
// the door.
struct FrontView : ::testing::Test {
    ShedConfig design = DEFAULTS;
    FramingResult framed = generateShed(design);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(framed, ViewMode::envelope), ColorScheme::type, design);
    OrbitCamera camera;
    PixelRect view{100, 50, 800, 600};
    PixelPoint centre{500, 350};

    FrontView() {
        camera.setAspect(800.0 / 600.0);
        camera.setPosition({5, -20, 4});
        camera.setTarget({5, 8, 4});
    }
    std::optional<SelectionRecord> click(PixelPoint at) {
        return pickSelection(objects, camera, view, at, design, rebuildFactsOf(framed));
    }
};

TEST_F(FrontView, TheCentreOfTheViewHitsTheDoor) {
    std::optional<Ray> ray = rayThroughPixel(camera, view, centre);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->direction.x, 0, 1e-12);
    EXPECT_NEAR(ray->direction.z, 0, 1e-12);
    std::optional<SelectionRecord> record = click(centre);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Door (Front wall)");
}

TEST_F(FrontView, BesideTheDoorIsTheWallAndAboveTheRoofIsNothing) {
    // 100 px left of the centre is about 2.3 ft left of the door's middle at the wall: x 2.7 ft.
    std::optional<SelectionRecord> wall = click({400, 350});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->label, "Front Wall");
    EXPECT_FALSE(click({500, 51})) << "the sky";
    EXPECT_FALSE(click({500, 349 + 600})) << "below the view nothing is picked either";
}

TEST_F(FrontView, HiddenLayersAreNeverHit) {
    // With doors and windows off the ray passes through the door's opening and meets the back wall.
    GroupSwitches switches = ALL_GROUPS_ON;
    switches[*layerGroupIndex("doors_windows")] = false;
    applyLayerVisibility(objects, switches, design);
    std::optional<SelectionRecord> record = click(centre);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->wall, "north");
}

TEST_F(FrontView, AViewWithoutAreaPicksNothing) {
    view.width = 0;
    EXPECT_FALSE(rayThroughPixel(camera, view, centre));
    EXPECT_FALSE(click(centre));
}

} // namespace
} // namespace tc
