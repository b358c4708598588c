// The elevations against the engine's pieces and the cut list: every member drawn with the mark
// of its piece, the studs all there, the wall length and the rough openings dimensioned.
#include "framing-elevation.h"

#include "shed-walls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tc {
namespace {

constexpr double SIXTEENTH = 1.0 / 16;

bool isVertical(ElevationKind k) {
    return k == ElevationKind::studs || k == ElevationKind::king_studs || k == ElevationKind::jack_studs ||
           k == ElevationKind::cripples || k == ElevationKind::gable_studs;
}

struct Extent {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
};
Extent extentOf(const ElevationOutline& o) {
    Extent e;
    for (const ElevationPoint& p : o.corners)
        e.x0 = std::min(e.x0, p.x), e.x1 = std::max(e.x1, p.x), e.y0 = std::min(e.y0, p.y),
        e.y1 = std::max(e.y1, p.y);
    return e;
}

const ElevationDimension* overallLength(const ElevationDrawing& d) {
    for (const ElevationDimension& dim : d.dimensions)
        if (dim.horizontal && !dim.running && dim.stops.size() == 2 && dim.texts.size() == 1) return &dim;
    return nullptr;
}

std::string nameOf(ElevationView v) {
    return std::string(v.wall) + (v.gable ? "-gable" : "");
}

// Every view of the defaults and of each template: one outline per piece of the view, carrying
// the cut list's mark whose length is the member as drawn; the stud layout has a stop per stud;
// the overall dimension is the wall's length.
TEST(FramingElevation, MembersCarryTheirCutListMarksAndTheWallIsDimensioned) {
    std::vector<std::pair<std::string, ShedConfig>> designs = {{"defaults", DEFAULTS}};
    for (const auto& t : TEMPLATES) designs.emplace_back(std::string(t.id), mergeConfig(t.defaults));
    for (const auto& [name, config] : designs) {
        const std::vector<ShedPiece> pieces = generateShedPieces(config);
        const CutList list = cutListOf(pieces);
        std::map<std::string, const CutPiece*> byMark;
        for (const CutPiece& c : list.pieces) byMark[c.mark] = &c;
        for (ElevationView view : elevationViewsOf(config)) {
            SCOPED_TRACE(name + " " + nameOf(view));
            const std::string where = std::string(view.wall) + (view.gable ? " gable" : " wall");
            const ElevationDrawing d = framingElevation(config, pieces, list, view);
            const double length = wallLengthIn(config, view.wall);
            const Layer studLayer = view.gable ? Layer::gable_studs : Layer::studs;
            const ElevationKind studKind = view.gable ? ElevationKind::gable_studs : ElevationKind::studs;

            const auto studPieces = std::count_if(pieces.begin(), pieces.end(), [&](const ShedPiece& p) {
                return p.layer == studLayer && p.where == where;
            });
            const auto studOutlines =
                std::count_if(d.outlines.begin(), d.outlines.end(),
                              [&](const ElevationOutline& o) { return o.kind == studKind; });
            EXPECT_EQ(studOutlines, studPieces);
            EXPECT_GT(studOutlines, 0);

            for (const ElevationOutline& o : d.outlines) {
                // Rough openings and a sliding door's track are not cut from stock.
                if (o.kind == ElevationKind::rough_openings || o.kind == ElevationKind::door_track) continue;
                ASSERT_TRUE(byMark.count(o.label)) << "no cut list mark " << o.label;
                const CutPiece& cut = *byMark.at(o.label);
                EXPECT_EQ(elevationKindName(o.kind), layerInfo(cut.layer).name) << o.label;
                // A gable is drawn standing on the top plates of its wall, under the roof's end
                // rafters; a rafter's length runs along its sloped underside.
                if (o.kind != ElevationKind::rafters) {
                    const std::string own =
                        o.kind == ElevationKind::plates ? std::string(view.wall) + " wall" : where;
                    EXPECT_NE(std::find(cut.where.begin(), cut.where.end(), own), cut.where.end()) << o.label;
                }
                const Extent e = extentOf(o);
                const ElevationPoint a = o.corners[0], b = o.corners[1];
                const double drawn = o.kind == ElevationKind::rafters ? std::hypot(b.x - a.x, b.y - a.y)
                                     : isVertical(o.kind)             ? e.y1 - e.y0
                                                                      : e.x1 - e.x0;
                EXPECT_NEAR(drawn, cut.lengthIn, SIXTEENTH / 2 + 1e-3) << o.label;
            }

            // The layout has a stop at every stud's edge nearest the wall's start (L - x for a
            // wall seen with its start on the right) and nowhere else.
            const bool startOnRight = view.wall == "north" || view.wall == "west";
            std::set<long> studEdges, stops;
            for (const ElevationOutline& o : d.outlines)
                if (o.kind == studKind)
                    studEdges.insert(
                        std::lround(16 * (startOnRight ? length - extentOf(o).x1 : extentOf(o).x0)));
            for (const ElevationDimension& dim : d.dimensions) {
                if (!dim.running) continue;
                for (std::size_t i = 1; i < dim.stops.size(); ++i)
                    stops.insert(std::lround(16 * (startOnRight ? length - dim.stops[i] : dim.stops[i])));
            }
            EXPECT_EQ(stops, studEdges);
            const ElevationDimension* overall = overallLength(d);
            ASSERT_NE(overall, nullptr);
            EXPECT_NEAR(std::abs(overall->stops[1] - overall->stops[0]), length, 1e-9);
            EXPECT_EQ(overall->texts[0], inchesText(length) + "\"");
        }
    }
}

ShedConfig templateNamed(std::string_view id) {
    for (const auto& t : TEMPLATES)
        if (t.id == id) return mergeConfig(t.defaults);
    ADD_FAILURE() << "no template " << id;
    return DEFAULTS;
}

// Rough openings against the openings of the design: size, sill height and distance of the near
// edge from the wall's start, on walls seen with their start on the left (south, east) and on
// the right (west).
TEST(FramingElevation, RoughOpeningsMatchTheOpenings) {
    struct Opening {
        double nearEdge, width, height, sill; // sill 0: a door
    };
    struct Case {
        const char* name;
        ShedConfig config;
        const char* wall;
        std::vector<Opening> openings; // nearest the wall's start first
    };
    const Case cases[] = {
        {"default door", DEFAULTS, "south", {{42, 36, 72, 0}}},
        {"double door", templateNamed("test"), "south", {{42, 60, 72, 0}}},
        {"two windows",
         templateNamed("test"),
         "east",
         {{0.33 * 216 - 12, 24, 24, 40}, {0.67 * 216 - 12, 24, 24, 40}}},
        {"window seen from its right",
         mergeConfig({{"WINDOWS",
                       {{{"wall", "west"},
                         {"width", 24},
                         {"height", 30},
                         {"sill_height", 40},
                         {"x_center_pct", 25}}}}}),
         "west",
         {{0.25 * 192 - 12, 24, 30, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElevationDrawing d = framingElevation(c.config, *elevationViewNamed(c.wall));
        const double length = wallLengthIn(c.config, c.wall);
        const bool startOnRight = std::string_view(c.wall) == "west";
        std::vector<Extent> drawn;
        for (const ElevationOutline& o : d.outlines)
            if (o.kind == ElevationKind::rough_openings) drawn.push_back(extentOf(o));
        ASSERT_EQ(drawn.size(), c.openings.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Extent& e = drawn[i];
            const Opening& want = c.openings[i];
            EXPECT_NEAR(startOnRight ? length - e.x1 : e.x0, want.nearEdge, 1e-3);
            EXPECT_NEAR(e.x1 - e.x0, want.width, 1e-3);
            EXPECT_NEAR(e.y1 - e.y0, want.height, 1e-3);
            EXPECT_NEAR(e.y0, want.sill, 1e-3);
            const std::string label = "RO " + inchesText(want.width) + " x " + inchesText(want.height);
            EXPECT_TRUE(std::any_of(d.notes.begin(), d.notes.end(), [&](const ElevationText& t) {
                return t.text == label;
            })) << label;
        }
    }
}

// The gambrel barn (12 ft wide, knee at half the half width, 20/12 below it and 6/12 above) seen
// on its front gable: the end truss's four rafter pieces meet at the knees 36 in in from each wall
// line and at the peak at 72 in. Along their top edges the lower pieces climb 36 x 20/12 = 60 in
// to the knee and the upper ones 36 x 6/12 = 18 in more to the peak, 78 in in all: the peak's
// 6.5 ft above the top plates, (6 x 0.5 x 20 + 6 x 0.5 x 6) / 12.
TEST(FramingElevation, GambrelGableFollowsItsFourSlopes) {
    const ElevationDrawing d = framingElevation(templateNamed("gambrel-barn"), {"south", true});
    std::vector<const ElevationOutline*> rafters;
    for (const ElevationOutline& o : d.outlines)
        if (o.kind == ElevationKind::rafters) rafters.push_back(&o);
    ASSERT_EQ(rafters.size(), 4u);
    std::sort(rafters.begin(), rafters.end(), [](const ElevationOutline* a, const ElevationOutline* b) {
        return extentOf(*a).x0 < extentOf(*b).x0;
    });
    // A sloped piece's corners: bottom at its two ends, then top at its two ends.
    struct Piece {
        double x0, x1, slope;
    } const WANT[] = {{-12, 36, 20.0 / 12}, {36, 72, 6.0 / 12}, {72, 108, -6.0 / 12}, {108, 156, -20.0 / 12}};
    for (std::size_t i = 0; i < rafters.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<ElevationPoint>& c = rafters[i]->corners;
        const Extent e = extentOf(*rafters[i]);
        EXPECT_NEAR(e.x0, WANT[i].x0, 1e-3);
        EXPECT_NEAR(e.x1, WANT[i].x1, 1e-3);
        EXPECT_NEAR((c[2].y - c[3].y) / (c[2].x - c[3].x), WANT[i].slope, 1e-6);
    }
    const auto topAt = [](const ElevationOutline& o, double x) {
        const ElevationPoint a = o.corners[3], b = o.corners[2];
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    EXPECT_NEAR(topAt(*rafters[0], 36) - topAt(*rafters[0], 0), 60, 1e-3);
    EXPECT_NEAR(topAt(*rafters[1], 72) - topAt(*rafters[0], 0), 78, 1e-3);
    EXPECT_NEAR(topAt(*rafters[2], 72), topAt(*rafters[1], 72), 1e-3);
    int gableStuds = 0;
    for (const ElevationOutline& o : d.outlines) gableStuds += o.kind == ElevationKind::gable_studs;
    EXPECT_GT(gableStuds, 0);
}

// A sliding door's track hangs over its rough opening and runs on past it toward the side the
// leaf slides to, a leaf's width, so the open leaf clears the opening.
TEST(FramingElevation, SlidingDoorTrackRunsToTheSlideSide) {
    for (const char* slide : {"left", "right"}) {
        SCOPED_TRACE(slide);
        ShedConfig design = templateNamed("gambrel-barn");
        design["DOORS"][0]["slide"] = slide;
        const ElevationDrawing d = framingElevation(design, {"south", false});
        const ElevationOutline* opening = nullptr;
        const ElevationOutline* rail = nullptr;
        for (const ElevationOutline& o : d.outlines) {
            if (o.kind == ElevationKind::rough_openings) opening = &o;
            if (o.kind == ElevationKind::door_track &&
                (!rail || extentOf(o).x1 - extentOf(o).x0 > extentOf(*rail).x1 - extentOf(*rail).x0))
                rail = &o;
        }
        ASSERT_TRUE(opening && rail);
        const Extent ro = extentOf(*opening), track = extentOf(*rail);
        EXPECT_GT(track.y0, ro.y1) << "over the opening";
        const double past = std::string_view(slide) == "left" ? ro.x0 - track.x0 : track.x1 - ro.x1;
        const double behind = std::string_view(slide) == "left" ? track.x1 - ro.x1 : ro.x0 - track.x0;
        EXPECT_GE(past, ro.x1 - ro.x0);
        EXPECT_GE(behind, 0);
        EXPECT_LT(behind, 2);
        const std::string label = "Sliding door track " + inchesText(track.x1 - track.x0) + "\"";
        EXPECT_TRUE(std::any_of(d.notes.begin(), d.notes.end(), [&](const ElevationText& t) {
            return t.text == label;
        })) << label;
    }
}

TEST(FramingElevation, ViewsByName) {
    struct Case {
        const char* name;
        std::optional<ElevationView> view;
    };
    const Case cases[] = {
        {"south", ElevationView{"south", false}},
        {"front", ElevationView{"south", false}},
        {"back", ElevationView{"north", false}},
        {"left", ElevationView{"west", false}},
        {"east", ElevationView{"east", false}},
        {"north-gable", ElevationView{"north", true}},
        {"front-gable", ElevationView{"south", true}},
        {"Front", std::nullopt},
        {"-gable", std::nullopt},
        {"roof", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(elevationViewNamed(c.name), c.view) << c.name;
}

} // namespace
} // namespace tc
