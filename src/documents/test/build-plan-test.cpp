// The build plan's page model: every page framed by its header and footer, and each page's body
// where and as the document lays it out. Text widths come from the fake measure (half an em a
// character), so wrapping and shortening are worked out by hand.
#include "build-plan.h"
#include "build-steps.h"
#include "complete-materials.h"
#include "fake-measure.h"
#include "page-inspection.h"
#include "plan-page-frame.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::expectPlaced;
using test::FAKE_MEASURE;
using test::hasText;
using test::imagesOf;
using test::Placement;
using test::textOn;
using test::textsOf;

// Passed to each composeBuildPlan call in place of the current date, so the footer text "Generated
// 3/4/25" and its measured width stay the same from run to run.
constexpr const char* DATE = "3/4/25";

// The estimate is a separate argument so that a test can hand in its own groups, or std::nullopt
// for an estimate that failed, while the date and the text measure stay fixed.
PlanDocument compose(const ShedConfig& design, const std::optional<MaterialsEstimate>& estimate) {
    return composeBuildPlan(design, estimate, DATE, FAKE_MEASURE);
}

// The members are generated from the same design the plan is composed for, so the takeoff and the
// drawings describe one shed. Tests that vary only the configuration use this overload.
PlanDocument compose(const ShedConfig& design) {
    return compose(design, estimateMaterials(generateShed(design).members, design));
}

// Composed on the first call and then shared by const reference, so one test cannot change the
// plan another one reads. As a function-local static it is not built during static initialisation,
// when the statics of other files might not be ready yet.
const PlanDocument& defaultPlan() {
    static const PlanDocument plan = compose(mergeConfig(nullptr));
    return plan;
}

// Requires exactly one image with the key, equal to `want` in key, position and size. A missing
// image would leave the loop without a single check, and a duplicate drawn at the right place
// would pass it twice; the count at the end catches both.
void expectImage(const Page& page, std::string_view key, const DrawImage& want) {
    std::size_t found = 0;
    for (const DrawImage& image : imagesOf(page))
        if (image.key == key) {
            ++found;
            EXPECT_EQ(image, want) << key;
        }
    EXPECT_EQ(found, 1u) << key;
}

// Each page's ops run in a fixed order: the band, three header texts, the body, three footer
// texts. The header is therefore read from the front of the list and the footer from the back,
// whatever the length of the body between them.
TEST(BuildPlan, SeventeenPagesEachWithItsHeaderBandTitlesAndFooter) {
    // In page order, as the loop pairs entry i with page i: eight pages about the whole shed, then
    // the nine build phases. Inserting a page shifts the page indices used by the other tests too.
    const std::pair<const char*, const char*> titles[] = {
        {"10x16 Shed", "10' × 16' × 7.5' framing plan"},
        {"Framing Elevations", "All four walls — framing only"},
        {"Floor Framing", "Skids, joists, and rim"},
        {"Wall Framing", "Plates, studs, headers"},
        {"Roof Framing", "Rafters, ridge, gable studs"},
        {"Connection Details", "Wall corners, eaves, and ridge"},
        {"Openings by Wall", "Doors and windows"},
        {"Materials List", "Free-tier estimate"},
        {"Phase 1 — Foundation & Skids", "Step 1 of 9"},
        {"Phase 2 — Floor Framing", "Step 2 of 9"},
        {"Phase 3 — Wall Framing (build flat)", "Step 3 of 9"},
        {"Phase 4 — Wall Raise & Tie-In", "Step 4 of 9"},
        {"Phase 5 — Wall Sheathing", "Step 5 of 9"},
        {"Phase 6 — Roof Framing", "Step 6 of 9"},
        {"Phase 7 — Eave & Ridge Connections", "Step 7 of 9"},
        {"Phase 8 — Roof Sheathing & Roofing", "Step 8 of 9"},
        {"Phase 9 — Doors, Windows, Siding & Trim", "Step 9 of 9"},
    };
    const PlanDocument& plan = defaultPlan();
    // Stops the test on a wrong count, because `titles` is indexed by page and an 18th page would
    // read past its end.
    ASSERT_EQ(plan.pages.size(), 17u);
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const auto& ops = plan.pages[i].ops;
        // The band, three header texts and three footer texts make 7 ops, so more than 7 means
        // that the page has a body and that the header and footer indices below cannot overlap.
        ASSERT_GT(ops.size(), 7u);
        // The band is drawn first, under everything else.
        EXPECT_EQ(std::get<FillRect>(ops[0]), (FillRect{0, 0, 612, 60, PLAN_HEADER_BAND}));
        // std::get throws if an op is of another kind, so these reads pin the kind and order of
        // the ops as well as their contents.
        const std::vector<DrawText> header = {std::get<DrawText>(ops[1]), std::get<DrawText>(ops[2]),
                                              std::get<DrawText>(ops[3])};
        EXPECT_EQ(header[0],
                  (DrawText{"TAVISH CORROW", 36, 24, FontFace::bold, 11, PLAN_ACCENT, TextAlign::left}));
        EXPECT_EQ(header[1],
                  (DrawText{titles[i].first, 36, 44, FontFace::bold, 16, PLAN_TITLE, TextAlign::left}));
        // Right-aligned text is anchored at its right edge: 576 is the page width of 612 less a
        // margin of 36, the same margin the title has on the left.
        EXPECT_EQ(header[2], (DrawText{titles[i].second, 576, 44, FontFace::regular, 9, PLAN_SUBTITLE,
                                       TextAlign::right}));
        const std::size_t n = ops.size();
        EXPECT_EQ(std::get<DrawText>(ops[n - 3]),
                  (DrawText{"10x16 Shed — Build Plan", 36, 774, FontFace::regular, 8, PLAN_MUTED,
                            TextAlign::left}));
        // Centred text is anchored at its middle, and 306 is half the page width of 612.
        EXPECT_EQ(std::get<DrawText>(ops[n - 2]), (DrawText{"Generated 3/4/25", 306, 774, FontFace::regular,
                                                            8, PLAN_MUTED, TextAlign::centre}));
        EXPECT_EQ(std::get<DrawText>(ops[n - 1]),
                  (DrawText{"Page " + std::to_string(i + 1) + " of 17", 576, 774, FontFace::regular, 8,
                            PLAN_MUTED, TextAlign::right}));
    }
}

TEST(BuildPlan, NothingButTheFooterReachesBelowTheBodyOfAnyPage) {
    for (const Page& page : defaultPlan().pages) {
        const auto texts = textsOf(page);
        // The last three texts are the footer at 774 and are skipped. Writing i + 3 < size, not i
        // < size - 3, keeps the unsigned subtraction from wrapping round on a page with fewer than
        // three texts.
        for (std::size_t i = 0; i + 3 < texts.size(); ++i) EXPECT_LE(texts[i].y, 740) << texts[i].text;
        // An image is placed by its top edge, so its bottom edge is what must stay above the
        // limit: the cover's view starts at 80, is 324 high and ends at 404.
        for (const DrawImage& image : imagesOf(page)) EXPECT_LE(image.y + image.height, 740) << image.key;
    }
}

TEST(BuildPlan, LongNamesAreShortenedSoTheyNeverRunIntoTheTextBesideThem) {
    // At half an em a character, 80 characters are 640 wide in the size 16 title, more than the
    // whole page, and 320 wide in the size 8 footer, past the page's middle. Both places therefore
    // have to shorten the name.
    const std::string name(80, 'W');
    const PlanDocument plan = compose(mergeConfig({{"NAME", name}}));
    const Page& cover = plan.pages[0];
    // Op 0 is the band and op 1 the program's name, so the title and subtitle are ops 2 and 3.
    const DrawText title = std::get<DrawText>(cover.ops[2]);
    const DrawText subtitle = std::get<DrawText>(cover.ops[3]);
    EXPECT_TRUE(title.text.ends_with("…")) << title.text;
    // The title's right edge must not pass the left edge of the right-aligned subtitle. The
    // subtitle's 29 characters at size 9 are 130.5 wide and start at 445.5, which leaves 409.5
    // from the margin: at most 51 title characters, the ellipsis included.
    EXPECT_LE(36 + FAKE_MEASURE(title.text, FontFace::bold, 16),
              576 - FAKE_MEASURE(subtitle.text, FontFace::regular, 9));
    const DrawText footerName = std::get<DrawText>(cover.ops[cover.ops.size() - 3]);
    // Only the name is cut. The ellipsis stands before the suffix, so the footer still says what
    // the document is.
    EXPECT_TRUE(footerName.text.ends_with("… — Build Plan")) << footerName.text;
    // The date is centred, so its left edge is 306 less half its width: 16 characters at size 8
    // are 64 wide, which puts it at 274. From 36 that leaves 238, or 59 characters for the
    // shortened name and its suffix together.
    EXPECT_LE(36 + FAKE_MEASURE(footerName.text, FontFace::regular, 8),
              306 - FAKE_MEASURE("Generated 3/4/25", FontFace::regular, 8) / 2);
}

TEST(CoverPage, IsometricViewAndProjectSpecs) {
    const Page& page = defaultPlan().pages[0];
    // The view fills the body's width, 36 to 576, and ends at 404, 24 above the heading that
    // follows.
    expectImage(page, "iso", {"iso", 36, 80, 540, 324});
    expectPlaced(page, "Project Specs", {36, 428, FontFace::bold, 11, PLAN_BODY});
    const std::pair<const char*, const char*> rows[] = {
        {"Footprint", "10' × 16'"},
        {"Wall Height", "7.5'"},
        {"Square Footage", "160 ft²"},
        {"Roof Type", "Gable"},
        {"Roof Pitch", "5/12"},
        {"Stud Spacing", "16\" O.C."},
        {"Rafter Spacing", "16\" O.C."},
        {"Siding", "T1-11"},
        {"Doors", "1"},
        {"Windows", "0"},
    };
    // The first row is 14 below the heading at 428 and the rows are 14 apart, so the tenth is at
    // 442 + 9 × 14 = 568.
    double y = 442;
    for (const auto& [label, value] : rows) {
        expectPlaced(page, label, {36, y, FontFace::regular, 10, PLAN_MUTED});
        const auto texts = textsOf(page);
        // The value is looked up by its place, not its text, because texts repeat: both spacings
        // print 16" O.C. A value on the wrong row is then reported against the label it stands
        // beside.
        const auto valueText = std::find_if(texts.begin(), texts.end(),
                                            [&](const DrawText& t) { return t.x == 166 && t.y == y; });
        // Has to end the test, since the next lines dereference the iterator.
        ASSERT_NE(valueText, texts.end()) << label;
        EXPECT_EQ(valueText->text, value) << label;
        EXPECT_EQ(valueText->colour, PLAN_BODY) << label;
        y += 14;
    }
}

TEST(CoverPage, SidingNamesRoofTypeAreaAndOpeningCounts) {
    struct Case {
        Json changes;
        const char* label;
        const char* value;
    };
    // Known siding codes print as names, an unknown one prints as given, and null falls back to
    // T1-11, which differs from the "T1-11 Wood" of the explicit code. Openings are counted by
    // array length, so two empty objects make 2 windows, while a value that is no array counts as
    // 0.
    const Case cases[] = {
        {{{"SIDING", "t1-11"}}, "Siding", "T1-11 Wood"},
        {{{"SIDING", "lp_smartside"}}, "Siding", "LP SmartSide"},
        {{{"SIDING", "cedar"}}, "Siding", "Cedar"},
        {{{"SIDING", "vinyl"}}, "Siding", "Vinyl"},
        {{{"SIDING", "metal"}}, "Siding", "Metal"},
        {{{"SIDING", "Board & Batten"}}, "Siding", "Board & Batten"},
        {{{"SIDING", nullptr}}, "Siding", "T1-11"},
        {{{"ROOF_TYPE", "shed"}}, "Roof Type", "Shed"},
        {{{"WIDTH", 12.5}, {"DEPTH", 15.3}}, "Square Footage", "191 ft²"}, // 191.25
        {{{"WIDTH", 12.5}, {"DEPTH", 16.5}}, "Square Footage", "206 ft²"}, // 206.25
        {{{"WIDTH", 12.5}, {"DEPTH", 15}}, "Square Footage", "188 ft²"},   // 187.5, halves up
        {{{"DOORS", Json::array()}, {"WINDOWS", Json::array()}}, "Doors", "0"},
        {{{"WINDOWS", Json::array({Json::object(), Json::object()})}}, "Windows", "2"},
        {{{"WINDOWS", "three"}}, "Windows", "0"},
    };
    for (const Case& c : cases) {
        const Page page = compose(mergeConfig(c.changes)).pages[0];
        // The label's own y gives the row in which to look for the value, so this test keeps
        // working if the rows above are moved or reordered.
        const DrawText label = textOn(page, c.label);
        const auto texts = textsOf(page);
        const auto value = std::find_if(texts.begin(), texts.end(),
                                        [&](const DrawText& t) { return t.x == 166 && t.y == label.y; });
        ASSERT_NE(value, texts.end()) << c.changes.dump();
        EXPECT_EQ(value->text, c.value) << c.changes.dump();
    }
}

TEST(ElevationsPage, FourLabelledViewsInTwoColumns) {
    const Page& page = defaultPlan().pages[1];
    // Two columns of 260 with a gap of 20 fill the body: 36 to 296 and 316 to 576. The upper
    // images run from 98 to 293, and the lower labels follow at 335.
    const struct {
        const char* label;
        const char* key;
        double x, y;
    } views[] = {{"FRONT", "front", 36, 90},
                 {"BACK", "back", 316, 90},
                 {"LEFT", "left", 36, 335},
                 {"RIGHT", "right", 316, 335}};
    for (const auto& v : views) {
        expectPlaced(page, v.label, {v.x, v.y, FontFace::bold, 10, PLAN_BODY});
        expectImage(page, v.key, {v.key, v.x, v.y + 8, 260, 195});
    }
}

TEST(FramingPages, TopAndIsometricViewsOverTheNotes) {
    // `page` is the zero-based index into the plan, so 2 is the third page. `step` is the distance
    // between note lines: 13 for the floor notes but 12 for the longer wall and roof lists.
    const struct {
        std::size_t page;
        const char *caption, *top, *iso, *heading;
        const std::vector<PlanText>* notes;
        double step;
    } cases[] = {
        {2, "Top View", "floorTop", "floorIso", "Floor Framing Notes", &FLOOR_FRAMING_NOTES, 13},
        {3, "Top View (plates only)", "wallsTop", "wallsIso", "Wall Framing Notes", &WALL_FRAMING_NOTES, 12},
        {4, "Top View", "roofTop", "roofIso", "Roof Framing Notes", &ROOF_FRAMING_NOTES, 12},
    };
    // Must be the design defaultPlan() was composed from, or the filled notes would carry other
    // figures than the page.
    const ShedConfig design = mergeConfig(nullptr);
    for (const auto& c : cases) {
        const Page& page = defaultPlan().pages[c.page];
        expectPlaced(page, c.caption, {36, 76, FontFace::regular, 10, PLAN_BODY});
        expectPlaced(page, "Isometric", {316, 76, FontFace::regular, 10, PLAN_BODY});
        expectImage(page, c.top, {c.top, 36, 80, 260, 182});
        expectImage(page, c.iso, {c.iso, 316, 80, 260, 182});
        expectPlaced(page, c.heading, {36, 286, FontFace::bold, 10, PLAN_BODY});
        double y = 300;
        // The expected notes come from the same tables the page uses, so this loop tests placement
        // and completeness; the wording itself is pinned in build-steps-test. Notes start 14 below
        // the heading and are indented by 6.
        for (const std::string& note : filledTexts(*c.notes, readPlanValues(design))) {
            expectPlaced(page, note, {42, y, FontFace::regular, 9, PLAN_BODY});
            y += c.step;
        }
    }
    // A zero overhang is a given value and has to print as 0', not as the 1' used when the key is
    // missing.
    EXPECT_TRUE(hasText(compose(mergeConfig({{"OVERHANG_EAVE", 0}})).pages[4],
                        "• Eave overhang: 0'  Rake overhang: 0.5'"));
}

TEST(ConnectionsPage, CornerAndEaveColumnsThenTheRidgeBelowTheLongerColumn) {
    const Page& page = defaultPlan().pages[5];
    expectPlaced(page, "Wall-to-Wall Corner", {36, 80, FontFace::bold, 10, PLAN_BODY});
    expectPlaced(page, "Wall-to-Roof (Eave)", {316, 80, FontFace::bold, 10, PLAN_BODY});
    expectImage(page, "corner", {"corner", 36, 86, 260, 221});
    expectImage(page, "eave", {"eave", 316, 86, 260, 221});
    const PlanValues values = readPlanValues(mergeConfig(nullptr));
    const auto corner = filledTexts(CORNER_DETAIL_NOTES, values),
               eave = filledTexts(EAVE_DETAIL_NOTES, values);
    // Both sizes must be 5 before going on: the loop indexes both lists with one counter, and the
    // ridge heading's place depends on the row count. Five rows of 11 from 319 end at 374, and 14
    // more gives 388.
    ASSERT_EQ(corner.size(), 5u);
    ASSERT_EQ(eave.size(), 5u);
    for (std::size_t i = 0; i < corner.size(); ++i) {
        expectPlaced(page, corner[i], {36, 319 + 11.0 * i, FontFace::regular, 8, PLAN_BODY});
        expectPlaced(page, eave[i], {316, 319 + 11.0 * i, FontFace::regular, 8, PLAN_BODY});
    }
    expectPlaced(page, "Ridge / Peak Detail", {36, 388, FontFace::bold, 10, PLAN_BODY});
    expectImage(page, "ridge", {"ridge", 36, 394, 540, 140});
    const auto ridge = filledTexts(RIDGE_DETAIL_NOTES, values);
    for (std::size_t i = 0; i < ridge.size(); ++i)
        expectPlaced(page, ridge[i], {36, 544 + 11.0 * i, FontFace::regular, 8, PLAN_BODY});
}

// The body texts of the openings page (header and footer left out) as "y: text".
std::vector<std::string> openingLines(const ShedConfig& design) {
    const auto texts = textsOf(compose(design).pages[6]);
    std::vector<std::string> lines;
    // Starts after the three header texts and stops before the three footer texts.
    for (std::size_t i = 3; i + 3 < texts.size(); ++i) {
        // Checked here so that each design passed through the helper also has its wall headings at
        // the margin and its openings indented by 12.
        EXPECT_EQ(texts[i].x, texts[i].face == FontFace::bold ? 36 : 48) << texts[i].text;
        // Putting y in the string lets one vector comparison cover order, wording and vertical
        // position. int() drops no fraction for the whole-number positions expected here.
        lines.push_back(std::to_string(int(texts[i].y)) + ": " + texts[i].text);
    }
    return lines;
}

TEST(OpeningsPage, EachWallWithItsDoorsThenWindowsSouthNorthEastWest) {
    const ShedConfig workshop = mergeConfig(findTemplate("workshop")->defaults);
    // Front and back walls print the width, side walls the depth. A wall's first line is 14 below
    // its heading, further lines are 12 apart, and the next heading comes 12 + 8 after the last
    // line: 80, 94, then 114.
    EXPECT_EQ(openingLines(workshop), (std::vector<std::string>{
                                          "80: Front Wall — 12' × 9'",
                                          "94: • Door — 60\" × 72\" (double), 50% from start",
                                          "114: Back Wall — 12' × 9'",
                                          "128: • Window — 18\" × 22\", sill 40\", 50% from start",
                                          "148: Right Wall — 16' × 9'",
                                          "162: • Window — 18\" × 22\", sill 40\", 50% from start",
                                          "182: Left Wall — 16' × 9'",
                                          "196: • Window — 18\" × 22\", sill 40\", 50% from start",
                                      }));
    const Page page = compose(workshop).pages[6];
    // openingLines() keeps no font size or colour, so the heading's style is checked once on its
    // own.
    expectPlaced(page, "Front Wall — 12' × 9'", {36, 80, FontFace::bold, 11, PLAN_BODY});
}

TEST(OpeningsPage, FallbacksRoundedPositionsAndGableOpenings) {
    // An empty door falls back to the front wall, 36" × 72" and single; an empty window goes to
    // the right wall with a 48" sill. A sill of 0 also prints as 48", and "yes" is not the boolean
    // true, so the east door gets no gable mark. Percentages round to whole numbers with halves
    // up: 12.5 gives 13, 66.4 gives 66, 33.5 gives 34.
    const ShedConfig design = mergeConfig(
        {{"DOORS",
          Json::array(
              {Json::object(),
               {{"wall", "north"}, {"width", 36}, {"height", 40}, {"gable", true}, {"x_center_pct", 12.5}},
               {{"wall", "east"}, {"type", "double"}, {"x_center_pct", 66.4}, {"gable", "yes"}}})},
         {"WINDOWS",
          Json::array({Json::object(), {{"wall", "west"}, {"sill_height", 0}, {"x_center_pct", 33.5}}})}});
    EXPECT_EQ(openingLines(design), (std::vector<std::string>{
                                        "80: Front Wall — 10' × 7.5'",
                                        "94: • Door — 36\" × 72\" (single), 50% from start",
                                        "114: Back Wall — 10' × 7.5'",
                                        "128: • Door — 36\" × 40\" (single), 13% from start [gable]",
                                        "148: Right Wall — 16' × 7.5'",
                                        "162: • Door — 36\" × 72\" (double), 66% from start",
                                        "174: • Window — 18\" × 22\", sill 48\", 50% from start",
                                        "194: Left Wall — 16' × 7.5'",
                                        "208: • Window — 18\" × 22\", sill 48\", 34% from start",
                                    }));
}

// On a slab the floor page, phase 1 and phase 2 are about the slab and the plates on it.
TEST(BuildPlan, ASlabsPagesAreTitledForIt) {
    const PlanDocument plan = compose(mergeConfig({{"FOUNDATION", "slab"}}));
    // A slab changes the wording of pages but not their number, so page indices mean the same for
    // either kind of floor.
    ASSERT_EQ(plan.pages.size(), 17u);
    // The header band's texts: the program's name, the page title, its subtitle.
    const auto header = [&](std::size_t page, std::size_t text) {
        return std::get<DrawText>(plan.pages[page].ops[1 + text]).text;
    };
    EXPECT_EQ(header(2, 1), "Floor Framing");
    EXPECT_EQ(header(2, 2), "Concrete slab");
    EXPECT_EQ(header(8, 1), "Phase 1 — Foundation & Slab");
    EXPECT_EQ(header(9, 1), "Phase 2 — Bottom Plates on the Slab");
}

// A sliding door's line names the side its leaf slides to and the track it hangs on.
TEST(OpeningsPage, SlidingDoorsSayWhereTheirLeafRuns) {
    for (const char* slide : {"left", "right"}) {
        const ShedConfig design =
            mergeConfig({{"DOORS", {{{"type", "sliding"}, {"width", 42}, {"slide", slide}}}},
                         {"WINDOWS", Json::array()}});
        EXPECT_EQ(openingLines(design).at(1), "94: • Door — 42\" × 72\" (sliding, slides " +
                                                  std::string(slide) +
                                                  " on a track outside the wall), 50% from start");
    }
}

TEST(OpeningsPage, WallsWithoutOpeningsSaySo) {
    const ShedConfig design = mergeConfig({{"DOORS", Json::array()}, {"WINDOWS", Json::array()}});
    const Page page = compose(design).pages[6];
    // A wall without openings takes 14 + 8 after its heading's first step, so the next heading is
    // 22 below the message (94 to 116), not 20 as after an opening.
    EXPECT_EQ(openingLines(design), (std::vector<std::string>{
                                        "80: Front Wall — 10' × 7.5'",
                                        "94: No openings.",
                                        "116: Back Wall — 10' × 7.5'",
                                        "130: No openings.",
                                        "152: Right Wall — 16' × 7.5'",
                                        "166: No openings.",
                                        "188: Left Wall — 16' × 7.5'",
                                        "202: No openings.",
                                    }));
    for (const DrawText& t : textsOf(page)) {
        if (t.text == "No openings.") {
            EXPECT_EQ(t.colour, PLAN_MUTED);
        }
    }
    const Page cover = compose(design).pages[0];
    // The cover prints "0" for doors and windows and keeps both rows, so the number of texts
    // matches that of the default design.
    EXPECT_EQ(textsOf(cover).size(), textsOf(defaultPlan().pages[0]).size());
}

TEST(OpeningsPage, WallsAndLinesThatWouldRunPastTheBottomLimitAreLeftOut) {
    // Each window gives only its wall; size, sill and position come from the fallbacks, so each
    // takes one line of 12.
    auto windows = [](const char* wall, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"wall", wall}});
        return list;
    };
    // 25 windows on each of the front and back walls end the back wall at 716 + 8: the side walls
    // are left out.
    Json both = windows("south", 25);
    for (const Json& w : windows("north", 25)) both.push_back(w);
    auto lines = openingLines(mergeConfig({{"DOORS", Json::array()}, {"WINDOWS", both}}));
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[26], "402: Back Wall — 10' × 7.5'");
    EXPECT_TRUE(lines.back().starts_with("704: • Window")) << lines.back();
    // A wall with more openings than the page holds stops at the limit too, clear of the footer.
    lines = openingLines(mergeConfig({{"DOORS", Json::array()}, {"WINDOWS", windows("east", 80)}}));
    EXPECT_EQ(lines.front(), "80: Front Wall — 10' × 7.5'");
    ASSERT_GE(lines.size(), 2u);
    // The last line is the note counting what was left out, so the last window is the one before
    // it. The right wall's windows start at 166, and 45 steps of 12 put the 46th at 706.
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("706: • Window")) << lines[lines.size() - 2];
}

// Openings that do not fit are counted, never dropped silently, and the complete plan lists all.
TEST(OpeningsPage, OpeningsLeftOutAreCountedAndTheCompletePlanListsThemAll) {
    auto windows = [](const char* wall, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"wall", wall}});
        return list;
    };
    // The left wall is printed last, so a door there is the first opening to be lost when an
    // earlier wall fills the page.
    const Json door = Json::array({{{"wall", "west"}}});
    struct Case {
        const char* name;
        Json doors, windows;
        std::string last; // the page's last body line
    };
    // With the right wall's windows starting at 166, 46 lines fit: 47 windows leave 1 out, while
    // 53 windows leave out 7 and the left wall's door makes 8. An empty `last` skips the last-line
    // check, for the case where the walls dropped have nothing to count.
    const Case cases[] = {
        {"everything fits", door, windows("south", 3), "224: • Door — 36\" × 72\" (single), 50% from start"},
        // The front wall fills the page: the left wall's door is not lost without a word.
        {"45 windows on the front wall", door, windows("south", 45),
         "714: 1 opening is not listed here for lack of room; the complete build plan lists every opening."},
        {"one line short", Json::array(), windows("east", 47),
         "718: 1 opening is not listed here for lack of room; the complete build plan lists every opening."},
        {"eight lines short", door, windows("east", 53),
         "718: 8 openings are not listed here for lack of room; the complete build plan lists every "
         "opening."},
        {"only walls without openings left out", Json::array(), windows("south", 50), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShedConfig design = mergeConfig({{"DOORS", c.doors}, {"WINDOWS", c.windows}});
        const auto lines = openingLines(design);
        if (!c.last.empty()) {
            EXPECT_EQ(lines.back(), c.last);
        }
        const bool counted = c.last.find("not listed") != std::string::npos;
        // The note must appear once when something is left out and be absent otherwise, even if
        // walls without openings were dropped.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("not listed") != std::string::npos; }),
            counted ? 1 : 0);
        // The complete plan's own list holds every opening.
        std::size_t listed = 0;
        // Counts bullet lines over all the list's pages, as the list may run on to further pages
        // where the single openings page stops.
        for (const PlanPage& page : openingsListPages(design, readPlanValues(design)))
            for (const DrawText& t : textsOf(page.body)) {
                if (t.text.starts_with("• ")) ++listed;
            }
        EXPECT_EQ(listed, c.doors.size() + c.windows.size());
    }
}

// One item in each group but roofing, which stays empty so that a test can see the group skipped.
// The 2x4 entry is there to be replaced by the boards bought.
MaterialsEstimate handMadeEstimate() {
    MaterialsEstimate e;
    e.lumber["2x4"].count = 40;
    e.sheets["Siding (T1-11)"].count = 13;
    e.trim["Fascia 1x8x16"].count = 4;
    e.hardware["Nails (5 lb)"].count = 2;
    return e;
}

// The lumber is the design's framing as the cutting plan buys it; the other groups are the
// takeoff's.
TEST(MaterialsPage, GroupsInOrderWithTheirUnitsAndEmptyGroupsSkipped) {
    const ShedConfig design = mergeConfig(nullptr);
    const MaterialsEstimate estimate = handMadeEstimate();
    const Page page = compose(design, estimate).pages[7];
    expectPlaced(page, "Item", {36, 80, FontFace::bold, 11, PLAN_BODY});
    expectPlaced(page, "Quantity", {496, 80, FontFace::bold, 11, PLAN_BODY});
    // Comparing the whole list also proves that the page has no other line.
    EXPECT_EQ(test::opsOf<StrokeLine>(page), (std::vector<StrokeLine>{{36, 86, 576, 86, PLAN_MUTED}}));
    expectPlaced(page, "Lumber", {36, 98, FontFace::bold, 10, PLAN_ACCENT});
    const CompleteMaterials complete = completeMaterialsOf(design, estimate);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(complete.lumber.empty());
    double y = 112;
    for (const BoughtLine& line : complete.lumber) {
        expectPlaced(page, boughtLineItem(line), {42, y, FontFace::regular, 10, PLAN_BODY});
        const auto texts = textsOf(page);
        // Searches all texts for text and place together, because several lines may print the same
        // quantity.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawText& t) {
            return t.text == boughtLineQuantity(line) && t.x == 496 && t.y == y;
        })) << boughtLineItem(line);
        y += 12;
    }
    EXPECT_FALSE(hasText(page, "2x4 lumber"))
        << "the takeoff's own lumber lines give way to the boards bought";
    // Groups are separated by 6 more than the line step, so y is now the Sheet Goods title. In the
    // table below each group takes 14 + 12 + 6 = 32, which gives titles at 0, 32 and 64.
    y += 6;
    const struct {
        const char* text;
        double x, dy;
        FontFace face;
        PageColour colour;
    } want[] = {
        {"Sheet Goods", 36, 0, FontFace::bold, PLAN_ACCENT},
        {"Siding (T1-11)", 42, 14, FontFace::regular, PLAN_BODY},
        {"13 sheets", 496, 14, FontFace::regular, PLAN_BODY},
        {"Trim", 36, 32, FontFace::bold, PLAN_ACCENT},
        {"Fascia 1x8x16", 42, 46, FontFace::regular, PLAN_BODY},
        {"4", 496, 46, FontFace::regular, PLAN_BODY},
        {"Hardware", 36, 64, FontFace::bold, PLAN_ACCENT},
        {"Nails (5 lb)", 42, 78, FontFace::regular, PLAN_BODY},
        {"2", 496, 78, FontFace::regular, PLAN_BODY},
    };
    for (const auto& w : want) expectPlaced(page, w.text, {w.x, y + w.dy, w.face, 10, w.colour});
    EXPECT_FALSE(hasText(page, "Roofing"));
}

TEST(MaterialsPage, ALongEstimateEndsAtTheBottomLimit) {
    MaterialsEstimate e;
    // The checks at the end rely on items being listed in the order added here, with item 10 after
    // item 9. Item 0 has a count of 0 and still takes the first line.
    for (int i = 0; i < 100; ++i) e.hardware["item " + std::to_string(i)].count = i;
    e.roofing["Shingles"].count = 1;
    const ShedConfig design = mergeConfig({{"DOORS", Json::array()}});
    const std::size_t lumberLines = completeMaterialsOf(design, e).lumber.size();
    const Page page = compose(design, e).pages[7];
    const auto texts = textsOf(page);
    double lowest = 0;
    for (std::size_t i = 3; i + 3 < texts.size(); ++i) lowest = std::max(lowest, texts[i].y);
    // Lumber from 112, Roofing's title and line, then Hardware's title and lines every 12 to the
    // last that starts at or above 732.
    const double firstItem = 112 + 12.0 * lumberLines + 6 + 14 + 12 + 6 + 14;
    // The cast drops the fraction, giving the last whole step that stays within 732. With a first
    // item at 260, 472 / 12 = 39.3 becomes 39, and that line is at 728.
    const int lastItem = static_cast<int>((732 - firstItem) / 12);
    EXPECT_EQ(lowest, firstItem + 12.0 * lastItem);
    EXPECT_LE(lowest, 732);
    EXPECT_TRUE(hasText(page, "item " + std::to_string(lastItem)));
    EXPECT_FALSE(hasText(page, "item " + std::to_string(lastItem + 1)));
}

TEST(MaterialsPage, AnEstimateThatCouldNotBeComputedLeavesAMessage) {
    const Page page = compose(mergeConfig(nullptr), std::nullopt).pages[7];
    expectPlaced(page, "Materials not available — open the design first.",
                 {36, 98, FontFace::regular, 10, PLAN_MUTED});
    // The exact count shows that the lumber group is gone too, although its boards could be worked
    // out from the design alone.
    EXPECT_EQ(textsOf(page).size(), 3u + 2u + 1u + 3u); // header, column heads, message, footer
}

TEST(PhasePages, ImageAndBulletedStepsWrappedToThePageWidth) {
    const PlanDocument& plan = defaultPlan();
    for (std::size_t phase = 0; phase < BUILD_PHASES.size(); ++phase) {
        // Eight pages come before the first phase.
        const Page& page = plan.pages[8 + phase];
        SCOPED_TRACE(std::string(BUILD_PHASES[phase].title));
        const std::string key(BUILD_PHASES[phase].imageKey);
        expectImage(page, key, {key, 36, 80, 540, 297});
        expectPlaced(page, "What to do", {36, 397, FontFace::bold, 11, PLAN_BODY});
        // Each step's lines, every 13 from 411, 3 more between steps; the lines join to the step.
        const auto texts = textsOf(page);
        std::size_t at = 4; // header (3), "What to do", then the steps
        double y = 411;
        for (const std::string& step :
             filledTexts(BUILD_PHASES[phase].steps, readPlanValues(mergeConfig(nullptr)))) {
            const std::string want = "• " + step;
            std::string joined;
            // One step may be wrapped over several texts, so lines are taken until they are as
            // long as the step. The footer bound ends the loop when a line is missing, and the
            // comparison below then reports the difference.
            while (joined.size() < want.size() && at + 3 < texts.size()) {
                const DrawText& line = texts[at++];
                EXPECT_EQ(line.x, 42);
                EXPECT_EQ(line.y, y);
                EXPECT_EQ(line.size, 10);
                EXPECT_LE(FAKE_MEASURE(line.text, FontFace::regular, 10), 528) << line.text;
                // Wrapping breaks at a space and drops it, so it is put back before comparing.
                if (!joined.empty()) joined += ' ';
                joined += line.text;
                y += 13;
            }
            EXPECT_EQ(joined, want);
            // A one-line step takes 13 + 3 = 16, so phase 2's fourth step starts at 411 + 3 × 16 =
            // 459.
            y += 3;
        }
        // All texts up to the footer have been used, so the page holds nothing after its last
        // step.
        EXPECT_EQ(at + 3, texts.size());
    }
    // Phase 2's last step is longer than a line (105 characters of the fake font): its second line
    // follows 13 below the first, at the step's x.
    expectPlaced(plan.pages[9], "Stagger seams.", {42, 472, FontFace::regular, 10, PLAN_BODY});
}

} // namespace
} // namespace tc
