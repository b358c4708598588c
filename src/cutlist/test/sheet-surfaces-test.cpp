// Sheet layouts of framed designs: seams on the engine's members, openings where its jack studs
// stand, pieces that cover each surface, and sheets that hold their pieces without overlap.
#include "sheet-surfaces.h"

#include "config-readers.h"
#include "shed-templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tc {
namespace {

std::vector<std::pair<std::string, ShedConfig>> sheetedDesigns() {
    std::vector<std::pair<std::string, ShedConfig>> out{{"defaults", DEFAULTS}};
    for (const auto& t : TEMPLATES) out.emplace_back(std::string(t.id), mergeConfig(t.defaults));
    ShedConfig windows = DEFAULTS;
    windows["WINDOWS"] =
        Json::array({Json{{"wall", "east"}, {"position", 40}, {"width", 24}, {"height", 36}}});
    windows["STUD_SPACING"] = 24;
    out.emplace_back("east window, 24 in studs", windows);
    // Spacings that leave odd ends, where some surfaces are laid from their far end.
    for (double spacing : {12.0, 19.2})
        for (double width : {8, 14})
            out.emplace_back("spacing " + std::to_string(spacing) + ", width " + std::to_string(width),
                             mergeConfig(Json{{"WIDTH", width}, {"DEPTH", 20}, {"STUD_SPACING", spacing}}));
    return out;
}

double rectArea(const SheetRect& r) {
    return r.width() * r.height();
}

// The rectangle's area, or its outline's.
double surfaceArea(const SheetSurface& s) {
    if (s.outline.empty()) return s.lengthIn * s.heightIn;
    double twice = 0;
    for (std::size_t i = 0; i < s.outline.size(); ++i) {
        const SheetPoint a = s.outline[i], b = s.outline[(i + 1) % s.outline.size()];
        twice += a.u * b.v - b.u * a.v;
    }
    return std::abs(twice) / 2;
}

bool overlap(const SheetRect& a, const SheetRect& b) {
    constexpr double E = 1e-6;
    return a.u0 < b.u1 - E && b.u0 < a.u1 - E && a.v0 < b.v1 - E && b.v0 < a.v1 - E;
}

TEST(SheetSurfaces, SeamsOnMembersPiecesCoverEachSurfaceSheetsHoldThemApart) {
    for (const auto& [name, design] : sheetedDesigns()) {
        SCOPED_TRACE(name);
        const std::vector<ShedPiece> pieces = generateShedPieces(design);
        const std::vector<SheetLayout> layouts = sheetLayoutsOf(pieces, textOr(design, "SIDING", ""));
        ASSERT_GE(layouts.size(), 6u);
        EXPECT_EQ(layouts[0].surface.name, "subfloor");
        // The gables take the walls' sheets, the roof planes come last.
        for (std::size_t i = 5; i < layouts.size(); ++i) {
            const SheetSurface& s = layouts[i].surface;
            EXPECT_EQ(s.takeoffLine, s.name.ends_with("gable") ? layouts[1].surface.takeoffLine
                                                               : "Roof sheathing (OSB 7/16)")
                << s.name;
            EXPECT_EQ(s.outline.empty(), !s.name.ends_with("gable")) << s.name;
        }
        for (const SheetLayout& layout : layouts) {
            SCOPED_TRACE(layout.surface.name);
            const SheetSurface& s = layout.surface;
            // A seam over an opening joins only the pieces above and below it, on the header or sill.
            for (double seam : layout.seamsIn)
                EXPECT_TRUE(std::any_of(s.supportsIn.begin(), s.supportsIn.end(),
                                        [&](double u) { return std::abs(u - seam) < 1e-6; }) ||
                            std::any_of(s.openings.begin(), s.openings.end(),
                                        [&](const SheetRect& o) { return o.u0 < seam && seam < o.u1; }))
                    << seam;
            double covered = 0, holes = 0;
            for (const SheetRect& o : s.openings) holes += rectArea(o);
            for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
                const SheetPiece& p = layout.pieces[i];
                covered += rectArea(p.onSurface);
                EXPECT_LT(p.sheet, std::size_t(layout.sheets));
                EXPECT_GE(p.onSheet.u0, -1e-9);
                EXPECT_GE(p.onSheet.v0, -1e-9);
                EXPECT_LE(p.onSheet.u1, SHEET_LENGTH_IN + 1e-9);
                EXPECT_LE(p.onSheet.v1, SHEET_WIDTH_IN + 1e-9);
                EXPECT_NEAR(rectArea(p.onSheet), rectArea(p.onSurface), 1e-6);
                for (std::size_t k = 0; k < i; ++k) {
                    EXPECT_FALSE(overlap(p.onSurface, layout.pieces[k].onSurface)) << i << " " << k;
                    if (p.sheet == layout.pieces[k].sheet) {
                        EXPECT_FALSE(overlap(p.onSheet, layout.pieces[k].onSheet)) << i << " " << k;
                    }
                }
            }
            EXPECT_LE(covered, s.lengthIn * s.heightIn + 1e-6);
            EXPECT_GE(covered, surfaceArea(s) - holes - 1e-6);
            EXPECT_GE(layout.sheets * SHEET_LENGTH_IN * SHEET_WIDTH_IN, covered - 1e-6);
        }
    }
}

// The default shed: 10 x 16 ft on 16 in joists, one 36 in door in the south wall, a gable roof
// with 6 in rake overhangs and two gable ends.
TEST(SheetSurfaces, TheDefaultShedsFloorDoorGablesAndSlopes) {
    const std::vector<SheetSurface> surfaces = sheetSurfacesOf(generateShedPieces(DEFAULTS), "T1-11");
    ASSERT_EQ(surfaces.size(), 9u);
    const SheetSurface& floor = surfaces[0];
    EXPECT_EQ(floor.takeoffLine, "Subfloor (3/4 plywood)");
    // 16 ft across the joists and 10 ft along them, less the wall skins at each edge.
    EXPECT_NEAR(floor.lengthIn - floor.heightIn, 72, 1e-6);
    EXPECT_GT(floor.heightIn, 118);
    // The rims at both ends and a joist every 16 in between.
    ASSERT_GE(floor.supportsIn.size(), 3u);
    EXPECT_NEAR(floor.supportsIn.front(), 0.75, 1e-6);
    EXPECT_NEAR(floor.supportsIn.back(), floor.lengthIn - 0.75, 1e-6);
    for (std::size_t i = 2; i + 1 < floor.supportsIn.size(); ++i)
        EXPECT_NEAR(floor.supportsIn[i] - floor.supportsIn[i - 1], 16, 1e-6);
    const SheetSurface& south = surfaces[1];
    EXPECT_EQ(south.name, "south wall");
    EXPECT_EQ(south.sheet, "T1-11 4x8");
    EXPECT_EQ(south.takeoffLine, "Siding (T1-11)");
    ASSERT_EQ(south.openings.size(), 1u);
    const SheetRect door = south.openings[0];
    EXPECT_NEAR(door.width(), 36, 1e-6);
    EXPECT_NEAR(door.height(), 72, 1.5 + 1e-6); // from the bottom plate's foot to the header
    EXPECT_NEAR(door.v0, 0, 1e-6);
    for (std::size_t i = 2; i < 9; ++i) EXPECT_TRUE(surfaces[i].openings.empty());
    // Each gable a triangle on the wall's length, its peak at the ridge over the middle.
    for (const SheetSurface* gable : {&surfaces[5], &surfaces[6]}) {
        EXPECT_EQ(gable->lengthIn, south.lengthIn);
        // The base's two ends, the rafters' bottom a little above the eave over the ends of the
        // plates, and the ridge between them.
        ASSERT_EQ(gable->outline.size(), 5u);
        EXPECT_EQ(gable->outline[0], (SheetPoint{0, 0}));
        EXPECT_EQ(gable->outline[1], (SheetPoint{gable->lengthIn, 0}));
        EXPECT_NEAR(gable->outline[2].u, gable->lengthIn, 1e-6);
        EXPECT_NEAR(gable->outline[3].u, gable->lengthIn / 2, 1e-6);
        EXPECT_NEAR(gable->outline[3].v, gable->heightIn, 1e-6);
        EXPECT_NEAR(gable->outline[4].u, 0, 1e-6);
        EXPECT_NEAR(gable->outline[4].v, gable->outline[2].v, 1e-6);
        EXPECT_LT(gable->outline[4].v, 1);
    }
    // The slopes run the depth and both rake overhangs, from rake rafter to rake rafter.
    const SheetSurface& west = surfaces[7];
    const SheetSurface& east = surfaces[8];
    EXPECT_EQ(west.name, "west slope");
    EXPECT_EQ(east.name, "east slope");
    EXPECT_NEAR(west.lengthIn, 16 * 12 + 2 * 6, 1e-6);
    EXPECT_NEAR(west.supportsIn.front(), 0.75, 1e-6);
    EXPECT_NEAR(west.supportsIn.back(), west.lengthIn - 0.75, 1e-6);
    EXPECT_EQ(west.supportsIn, east.supportsIn);
    EXPECT_NEAR(west.heightIn, east.heightIn, 1e-6);
    EXPECT_TRUE(west.staggered && west.sheetAlongU);
    // On a slab the floor is the concrete: the walls come first.
    const ShedConfig slab = mergeConfig(Json{{"FOUNDATION", "slab"}});
    EXPECT_EQ(sheetSurfacesOf(generateShedPieces(slab), "T1-11").front().name, "south wall");
    EXPECT_EQ(sheetSurfacesOf(generateShedPieces(DEFAULTS), "vinyl")[1].takeoffLine,
              "Wall sheathing (OSB 7/16)");
}

} // namespace
} // namespace tc
