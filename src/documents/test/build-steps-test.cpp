/*
 * Pins the wording of the plan's notes and build steps, and the figures printed in them, for
 * gable, single-slope and gambrel roofs and for each kind of foundation. A configuration is read
 * into PlanValues, the text tables are filled from those values, and the result is compared either
 * with literal lines or with counts and lengths taken from a cut list generated for the same
 * design. The literal tables catch changes of wording, while the cut list comparisons catch
 * figures that drift from what is framed. Further tests feed in missing, zero, mistyped and
 * oversized values to fix which fallback each one takes. Page layout is not looked at here.
 */
#include "build-steps.h"

#include "cut-list.h"
#include "shed-pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tc {
namespace {

// A function, not a constant: the templates are another file's statics.
ShedConfig leanTo() {
    // The result of findTemplate is dereferenced at once, so the name has to be that of an
    // existing template. Merging fills in whatever the template leaves out.
    return mergeConfig(findTemplate("lean-to")->defaults);
}

// Every table filled for one design, keyed as the tables below.
std::map<std::string, std::vector<std::string>> textsOf(const ShedConfig& design) {
    // Read once and used for all the tables, so the texts of one map describe the same framing.
    const PlanValues v = readPlanValues(design);
    std::map<std::string, std::vector<std::string>> texts = {
        {"FLOOR", filledTexts(FLOOR_FRAMING_NOTES, v)}, {"WALL", filledTexts(WALL_FRAMING_NOTES, v)},
        {"ROOF", filledTexts(ROOF_FRAMING_NOTES, v)},   {"CORNER", filledTexts(CORNER_DETAIL_NOTES, v)},
        {"EAVE", filledTexts(EAVE_DETAIL_NOTES, v)},    {"RIDGE", filledTexts(RIDGE_DETAIL_NOTES, v)},
    };
    // Keys count from 0 as BUILD_PHASES does, while the printed titles count from 1: "PHASE0"
    // holds the steps of Phase 1.
    for (std::size_t i = 0; i < BUILD_PHASES.size(); ++i)
        texts["PHASE" + std::to_string(i)] = filledTexts(BUILD_PHASES[i].steps, v);
    return texts;
}

// The expected lines of one table. `table` must be a key that textsOf() produces, and the lines
// are compared whole and in order, so an added, dropped or moved line fails just as a changed word
// does.
struct TableTexts {
    const char* table;
    std::vector<std::string> texts;
};

// The defaults (10' x 16', 7.5' walls, 5/12, a 36" door): 3 skids, 11 joists of 2x8, 17 rafter pairs
// meeting on gussets, rafter ties and lookouts, studs cut to 85 1/2" as the cut list cuts them.
const std::vector<TableTexts> GABLE_TEXTS = {
    {"FLOOR",
     {
         R"~(• 3x pressure-treated 4x6 skids, 190 1/2" — runs full 16' length, set on level gravel pads)~",
         R"~(• 11x 2x8 floor joists, 115 1/2" — perpendicular to skids, 16" O.C.)~",
         R"~(• 4x 2x8 rim joists (2x 187 1/2" and 2x 118 1/2") box the joist field)~",
         R"~(• 3/4" T&G plywood subfloor — glue and screw to joists, stagger seams)~",
         R"~(• Joists span 115 1/2" between the side rims, bearing on every skid; no midspan blocking)~",
     }},
    {"WALL",
     {
         R"~(• Bottom plate: 1x 2x4 (or treated 2x4 if directly on subfloor))~",
         R"~(• Top plate: 2x 2x4 doubled, lapped at corners for tie-in)~",
         R"~(• Studs: 2x4 @ 16" O.C., 85 1/2" precut length (typ, S1))~",
         R"~(• Front/Back walls: 6 studs (front) and 9 (back), after opening cuts)~",
         R"~(• Left/Right walls: 13 studs each)~",
         R"~(• Corner studs: 2-stud corners — each side wall's end stud nails to the front or back wall's end stud)~",
         R"~(• Headers: 2x 2x6 over the 36" opening (H1), each + 1/2" plywood spacer)~",
         R"~(• King + Jack studs flank each opening; jack supports the header (2 kings, 2 jacks))~",
         R"~(• Cripples: 2 short studs above headers @ 16" O.C.)~",
     }},
    {"ROOF",
     {
         R"~(• Roof type: Gable)~",
         R"~(• Roof pitch: 5/12 (22.6°))~",
         R"~(• Rafter spacing: 16" O.C.)~",
         R"~(• 17 rafter pairs needed (each pair = 2x rafters: 34x 2x6))~",
         R"~(• Rafter run: 5.0'  rise: 2.1'  length: 5.4' (theoretical))~",
         R"~(• Rafters: cut 78" (R1) with plumb cuts 22.6° at the peak and the tail; no bird's-mouth)~",
         R"~(• No ridge board: each pair meets on plywood gussets (24x G1, 36" wide))~",
         R"~(• Rafter ties: 5x 2x4 (T2), 118 1/2" across the walls at the eave)~",
         R"~(• Lookouts: 12x 2x6 (T1) carry the rake overhang)~",
         R"~(• Gable studs: 12x 2x4 cut to follow the rafter slope, 16" O.C. on the gable ends)~",
         R"~(• Eave overhang: 1'  Rake overhang: 0.5')~",
         R"~(• Hurricane ties at every interior rafter-to-top-plate connection)~",
     }},
    {"CORNER",
     {
         R"~(Corner stud configuration:)~",
         R"~(• 2-stud corner — side wall's end stud on the front or back wall's)~",
         R"~(• Top plates lap at the corner to tie walls)~",
         R"~(• Bottom plates butt and nail through subfloor)~",
         R"~(• Use 16d nails through bottom plate into rim joist)~",
     }},
    {"EAVE",
     {
         R"~(Wall-to-roof connection:)~",
         R"~(• Rafter sits on the top plate; its tail ends in a plumb cut)~",
         R"~(• Hurricane tie (Simpson H1 or H2.5) at every interior rafter)~",
         R"~(• Sub-fascia and fascia attach to rafter tails)~",
         R"~(• Soffit framing closes the underside of the overhang)~",
     }},
    {"RIDGE",
     {
         R"~(• Opposing rafters meet at the peak — plumb cuts 22.6° to mate flush)~",
         R"~(• Plywood gussets (G1) on both faces of each pair hold the peak (load transfers down to walls))~",
         R"~(• Glue and nail each gusset to both rafters of every pair)~",
         R"~(• Rafter ties (T2, 2x4) across the walls resist roof spread)~",
     }},
    {"PHASE0",
     {
         R"~(Clear and level the build area. Mark footprint corners with stakes + string.)~",
         R"~(Set 3 pressure-treated 4x6 skids on level gravel pads.)~",
         R"~(Verify skids are level lengthwise and across, and that diagonals are equal (square).)~",
         R"~(Skids run the full 16' length (long axis of the shed).)~",
     }},
    {"PHASE1",
     {
         R"~(Build the floor box: 4 2x8 rim joists + 11 floor joists @ 16" O.C.)~",
         R"~(Toe-nail joists into rim, or use joist hangers for a stronger connection.)~",
         R"~(Joists span 115 1/2" between the side rims over the skids; no midspan blocking is framed.)~",
         R"~(3/4" T&G plywood subfloor — glue with construction adhesive and screw every 6" on edges, 12" in field. Stagger seams.)~",
     }},
    {"PHASE2",
     {
         R"~(Cut 41 studs to 85 1/2" precut length (accounts for plates).)~",
         R"~(Lay out each wall on the subfloor: bottom plate + double top plate + studs @ 16" O.C.)~",
         R"~(Frame all rough openings with king + jack studs and 2x doubled headers.)~",
         R"~(Build 2-stud corners: each side wall's end stud nails to the front or back wall's end stud.)~",
     }},
    {"PHASE3",
     {
         R"~(Tilt walls into position one at a time. Front + back walls first (they run the full width), then the side walls between them.)~",
         R"~(Plumb each wall with a level and brace temporarily with 2x4 diagonals.)~",
         R"~(Nail bottom plate through subfloor into rim joists with 16d nails every 16".)~",
         R"~(Lap the upper top plates at corners to lock walls together.)~",
         R"~(Verify corners are square before fully nailing.)~",
     }},
    {"PHASE4",
     {
         R"~(7/16" OSB or 1/2" CDX plywood on all four walls.)~",
         R"~(Stagger seams. Nail every 6" on edges and 12" in the field with 8d nails.)~",
         R"~(Cover the rough openings — the doors/windows will be cut out after sheathing for a tight fit.)~",
         R"~(House wrap (Tyvek) goes over the sheathing — seal with wrap tape.)~",
     }},
    {"PHASE5",
     {
         R"~(Cut 17 rafter pairs (34x 2x6, 78" with plumb cuts 22.6°) at 5/12 pitch.)~",
         R"~(Join each pair at the peak with plywood gussets (24x G1); set the gable pairs first.)~",
         R"~(Fill in remaining rafters @ 16" O.C.)~",
         R"~(Nail the 5 rafter ties (T2) across the walls at the eave.)~",
         R"~(Hurricane tie at every interior rafter-to-top-plate connection (Simpson H1 or H2.5).)~",
         R"~(Frame gable end walls — gable studs follow the rafter slope.)~",
     }},
    {"PHASE6",
     {
         R"~(Verify each rafter sits flush on its top plate (no bird's-mouth: the rafter bears on the plate).)~",
         R"~(Install hurricane ties — these resist wind uplift.)~",
         R"~(Check the rafter ties (T2) and the gussets at every peak — they resist roof spread.)~",
         R"~(Sub-fascia and fascia attach to the rafter tails (eave overhang).)~",
     }},
    {"PHASE7",
     {
         R"~(7/16" OSB roof decking. Stagger seams perpendicular to rafters.)~",
         R"~(Roll synthetic underlayment or 30# felt across the deck, starting at the eaves and overlapping upward.)~",
         R"~(Install metal drip edge at eaves and rakes (eaves go under underlayment, rakes go over).)~",
         R"~(Lay starter strip, then architectural or 3-tab shingles per manufacturer spec.)~",
         R"~(Cap the ridge with ridge cap shingles.)~",
     }},
    {"PHASE8",
     {
         R"~(Install pre-hung doors and windows in framed openings. Shim plumb and level.)~",
         R"~(Flash with peel-and-stick membrane around every opening.)~",
         R"~(Install T1-11 (or chosen siding) over house wrap. Caulk all seams. Nail per spec.)~",
         R"~(1x4 corner boards, window casings, door casings, fascia, and frieze board.)~",
         R"~(Prime + 2 coats exterior paint or stain. Final walk-through: fasteners, operation, drainage.)~",
     }},
};

// The lean-to (6' x 8', 7' walls, 4/12 single slope): rafters from the low front wall to the high
// back wall, no ridge, gussets or gables.
const std::vector<TableTexts> SINGLE_SLOPE_TEXTS = {
    {"FLOOR",
     {
         R"~(• 2x pressure-treated 4x6 skids, 94 1/2" — runs full 8' length, set on level gravel pads)~",
         R"~(• 5x 2x6 floor joists, 67 1/2" — perpendicular to skids, 16" O.C.)~",
         R"~(• 4x 2x6 rim joists (2x 91 1/2" and 2x 70 1/2") box the joist field)~",
         R"~(• 3/4" T&G plywood subfloor — glue and screw to joists, stagger seams)~",
         R"~(• Joists span 67 1/2" between the side rims, bearing on every skid; no midspan blocking)~",
     }},
    {"WALL",
     {
         R"~(• Bottom plate: 1x 2x4 (or treated 2x4 if directly on subfloor))~",
         R"~(• Top plate: 2x 2x4 doubled, lapped at corners for tie-in)~",
         R"~(• Studs: 2x4 @ 16" O.C., 79 1/2" precut length (typ, S1))~",
         R"~(• Front/Back walls: 3 studs (front) and 10 (back), after opening cuts)~",
         R"~(• Left/Right walls: 13 studs each)~",
         R"~(• Corner studs: 2-stud corners — each side wall's end stud nails to the front or back wall's end stud)~",
         R"~(• Headers: 2x 2x6 over the 36" opening (H1), each + 1/2" plywood spacer)~",
         R"~(• King + Jack studs flank each opening; jack supports the header (2 kings, 2 jacks))~",
         R"~(• Cripples: 2 short studs above headers @ 16" O.C.)~",
     }},
    {"ROOF",
     {
         R"~(• Roof type: Shed)~",
         R"~(• Roof pitch: 4/12 (18.4°))~",
         R"~(• Rafter spacing: 16" O.C.)~",
         R"~(• 5x 2x6 rafters (R1) run from the low front wall to the high back wall)~",
         R"~(• Rafters: cut 113 13/16" with plumb cuts 18.4° at both tails; they bear on the top plates, no bird's-mouth)~",
         R"~(• No ridge and no gables: the back wall rises 2.7' above the front wall)~",
         R"~(• Side walls: studs cut to the rafter line, 16" O.C.)~",
         R"~(• Eave overhang: 0.5'  Rake overhang: 0.5')~",
         R"~(• Hurricane ties at every rafter-to-top-plate connection, front and back)~",
     }},
    {"CORNER",
     {
         R"~(Corner stud configuration:)~",
         R"~(• 2-stud corner — side wall's end stud on the front or back wall's)~",
         R"~(• Top plates lap at the corner to tie walls)~",
         R"~(• Bottom plates butt and nail through subfloor)~",
         R"~(• Use 16d nails through bottom plate into rim joist)~",
     }},
    {"EAVE",
     {
         R"~(Wall-to-roof connection:)~",
         R"~(• Rafter sits on the top plate; its tail ends in a plumb cut)~",
         R"~(• Hurricane tie (Simpson H1 or H2.5) at every rafter)~",
         R"~(• Sub-fascia and fascia attach to rafter tails)~",
         R"~(• The overhang stays open underneath: no soffit)~",
     }},
    {"RIDGE",
     {
         R"~(• No ridge: each rafter runs on to the high back wall's double top plate)~",
         R"~(• The back wall rises 2.7' above the front wall; its studs pass the lower top plate)~",
         R"~(• Hurricane tie at each rafter's seat on the high wall)~",
     }},
    {"PHASE0",
     {
         R"~(Clear and level the build area. Mark footprint corners with stakes + string.)~",
         R"~(Set 2 pressure-treated 4x6 skids on level gravel pads.)~",
         R"~(Verify skids are level lengthwise and across, and that diagonals are equal (square).)~",
         R"~(Skids run the full 8' length (long axis of the shed).)~",
     }},
    {"PHASE1",
     {
         R"~(Build the floor box: 4 2x6 rim joists + 5 floor joists @ 16" O.C.)~",
         R"~(Toe-nail joists into rim, or use joist hangers for a stronger connection.)~",
         R"~(Joists span 67 1/2" between the side rims over the skids; no midspan blocking is framed.)~",
         R"~(3/4" T&G plywood subfloor — glue with construction adhesive and screw every 6" on edges, 12" in field. Stagger seams.)~",
     }},
    {"PHASE2",
     {
         R"~(Cut 23 studs to 79 1/2" precut length (accounts for plates).)~",
         R"~(Lay out each wall on the subfloor: bottom plate + double top plate + studs @ 16" O.C.)~",
         R"~(Frame all rough openings with king + jack studs and 2x doubled headers.)~",
         R"~(Build 2-stud corners: each side wall's end stud nails to the front or back wall's end stud.)~",
     }},
    {"PHASE3",
     {
         R"~(Tilt walls into position one at a time. Front + back walls first (they run the full width), then the side walls between them.)~",
         R"~(Plumb each wall with a level and brace temporarily with 2x4 diagonals.)~",
         R"~(Nail bottom plate through subfloor into rim joists with 16d nails every 16".)~",
         R"~(Lap the upper top plates at corners to lock walls together.)~",
         R"~(Verify corners are square before fully nailing.)~",
     }},
    {"PHASE4",
     {
         R"~(7/16" OSB or 1/2" CDX plywood on all four walls.)~",
         R"~(Stagger seams. Nail every 6" on edges and 12" in the field with 8d nails.)~",
         R"~(Cover the rough openings — the doors/windows will be cut out after sheathing for a tight fit.)~",
         R"~(House wrap (Tyvek) goes over the sheathing — seal with wrap tape.)~",
     }},
    {"PHASE5",
     {
         R"~(Frame the high back wall and the sloped side walls up to the rafter line first.)~",
         R"~(Cut 5 rafters (2x6, 113 13/16" with plumb cuts 18.4°) for the 4/12 slope.)~",
         R"~(Fill in remaining rafters @ 16" O.C.)~",
         R"~(Hurricane tie at every rafter-to-top-plate connection, front and back (Simpson H1 or H2.5).)~",
     }},
    {"PHASE6",
     {
         R"~(Verify each rafter sits flush on its top plate (no bird's-mouth: the rafter bears on the plate).)~",
         R"~(Install hurricane ties — these resist wind uplift.)~",
         R"~(Sub-fascia and fascia attach to the rafter tails (eave overhang).)~",
     }},
    {"PHASE7",
     {
         R"~(7/16" OSB roof decking. Stagger seams perpendicular to rafters.)~",
         R"~(Roll synthetic underlayment or 30# felt across the deck, starting at the eaves and overlapping upward.)~",
         R"~(Install metal drip edge at eaves and rakes (eaves go under underlayment, rakes go over).)~",
         R"~(Lay starter strip, then architectural or 3-tab shingles per manufacturer spec.)~",
         R"~(Finish the high back edge with a full course of shingles under its drip edge.)~",
     }},
    {"PHASE8",
     {
         R"~(Install pre-hung doors and windows in framed openings. Shim plumb and level.)~",
         R"~(Flash with peel-and-stick membrane around every opening.)~",
         R"~(Install T1-11 (or chosen siding) over house wrap. Caulk all seams. Nail per spec.)~",
         R"~(1x4 corner boards, window casings, door casings, fascia, and frieze board.)~",
         R"~(Prime + 2 coats exterior paint or stain. Final walk-through: fasteners, operation, drainage.)~",
     }},
};

TEST(BuildSteps, TheTextsOfAGableAndASingleSlopeDesignDescribeWhatIsFramed) {
    // Each pair holds its design by value but only a pointer to its expected texts, which saves
    // copying the long tables.
    for (const auto& [design, want] :
         {std::pair{DEFAULTS, &GABLE_TEXTS}, std::pair{leanTo(), &SINGLE_SLOPE_TEXTS}}) {
        const auto texts = textsOf(design);
        for (const TableTexts& table : *want) {
            SCOPED_TRACE(table.table);
            // at() throws on a key that textsOf() does not make, so a misspelt table name fails
            // instead of comparing with an empty list.
            EXPECT_EQ(texts.at(table.table), table.texts);
        }
    }
}

// A gambrel barn's texts give its two pitches and its trusses of lower and upper rafters, as the
// cut list cuts them, and none of a gable's rafter pairs.
TEST(BuildSteps, AGambrelsTextsDescribeItsTrusses) {
    const ShedConfig barn = mergeConfig(findTemplate("gambrel-barn")->defaults);
    const auto texts = textsOf(barn);
    // The printed angles follow from the pitches: a rise of 20 in 12 is 59.0° and 6 in 12 is
    // 26.6°. Seventeen trusses with two lower and two upper rafters each give the 34 of R1 and the
    // 34 of R2.
    const std::vector<std::string> roof = {
        R"~(• Roof type: Gambrel)~",
        R"~(• Roof pitches: 20/12 lower slopes, 6/12 upper slopes; the knees stand 3.0' in from each side wall)~",
        R"~(• Rafter spacing: 16" O.C.)~",
        R"~(• 17 site-built trusses, each of 2 lower rafters and 2 upper rafters (2x6))~",
        R"~(• Lower rafters: 34x 93 5/16" (R1) with plumb cuts 59.0°; upper rafters: 34x 40 1/4" (R2) with plumb cuts 26.6°)~",
        R"~(• No ridge board: plywood gussets (72 in all) join each truss at the peak and at both knees)~",
        R"~(• Knee ties: 11x 2x4 (CT1), 76 3/16" across the trusses under the knees)~",
    };
    // std::equal runs for the length of `roof`, so these seven lines must open the table in this
    // order. The table has to be at least that long, and notes after the seventh are not compared.
    EXPECT_TRUE(std::equal(roof.begin(), roof.end(), texts.at("ROOF").begin()));
    // Looks through all the tables for wording that belongs to a gable: its rafter pairs, and
    // 5/12, the pitch of the default design. Neither of the barn's own pitches, 20/12 and 6/12,
    // contains that string.
    for (const auto& [table, lines] : texts)
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("rafter pairs"), std::string::npos) << table << ": " << line;
            EXPECT_EQ(line.find("5/12"), std::string::npos) << table << ": " << line;
        }
    // The cut list keeps lower and upper rafters in one layer, so its sum has to equal the two
    // counts that the plan values hold separately: 34 + 34 = 68.
    int rafters = 0;
    for (const CutPiece& p : cutListOf(generateShedPieces(barn)).pieces)
        rafters += p.layer == Layer::rafters ? p.count : 0;
    const PlanValues v = readPlanValues(barn);
    EXPECT_EQ(v.framing.rafters.count + v.framing.upperRafters.count, rafters);
}

// The counts and sizes the texts print against the cut list's own, for designs whose framing
// differs in every part the texts name.
TEST(BuildSteps, EveryCountAndSizeIsTheCutLists) {
    // `wanted` holds whole lines but not the table they belong to, so a line can move to another
    // table without failing this test.
    struct Case {
        const char* name;
        ShedConfig design;
        std::vector<std::string> wanted; // texts that must appear in some table
    };
    // The cases vary the parts the texts name: size, skid count, joist spacing, header depth and
    // openings. Joist length shows how the figures derive from the width, which loses 4 1/2": 144"
    // gives 139 1/2" and 48" gives 43 1/2". In the workshop the 60" door has its own header type,
    // while the three 18" windows share another.
    const Case cases[] = {
        {"12' x 20'",
         mergeConfig({{"WIDTH", 12}, {"DEPTH", 20}}),
         {R"~(• 14x 2x8 floor joists, 139 1/2" — perpendicular to skids, 16" O.C.)~",
          R"~(• 20 rafter pairs needed (each pair = 2x rafters: 40x 2x6))~"}},
        {"4' wide: still 2 skids, 2x6 joists",
         mergeConfig({{"WIDTH", 4}}),
         {R"~(Set 2 pressure-treated 4x6 skids on level gravel pads.)~",
          R"~(• 11x 2x6 floor joists, 43 1/2" — perpendicular to skids, 16" O.C.)~"}},
        {"joists follow the stud spacing",
         mergeConfig({{"STUD_SPACING", 12}}),
         {R"~(Build the floor box: 4 2x8 rim joists + 15 floor joists @ 12" O.C.)~"}},
        {"a 60\" double door gets a 2x8 header",
         mergeConfig(findTemplate("workshop")->defaults),
         {R"~(• Headers: 2x 2x8 over the 60" opening (H2), 2x 2x6 over 3 openings 18" wide (H1), each + 1/2" plywood spacer)~"}},
        {"no openings",
         mergeConfig({{"DOORS", Json::array()}, {"WINDOWS", Json::array()}}),
         {R"~(• No rough openings: no headers, king, jack or cripple studs)~",
          R"~(No rough openings to frame: the walls have no doors or windows.)~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = textsOf(c.design);
        for (const std::string& wanted : c.wanted) {
            // One flag over all the tables, so the failure is reported once for each wanted line
            // and not once for each table that lacks it.
            bool found = false;
            for (const auto& [table, lines] : texts)
                found = found || std::find(lines.begin(), lines.end(), wanted) != lines.end();
            EXPECT_TRUE(found) << wanted;
        }
        // The figures behind the texts are the cut list's, layer by layer.
        const CutList list = cutListOf(generateShedPieces(c.design));
        // Adds up piece counts, not list entries, because one layer may hold several cuts, each
        // with its own count. A layer without pieces gives 0.
        auto total = [&](Layer layer) {
            int n = 0;
            for (const CutPiece& p : list.pieces) n += p.layer == layer ? p.count : 0;
            return n;
        };
        const PlanValues v = readPlanValues(c.design);
        // Five counts are filled and compared as one string, so a failure shows them side by side.
        // For the 12' x 20' design the second and third are 14 joists and 40 rafters, the latter
        // being single rafters and not the 20 pairs.
        EXPECT_EQ(fillPlaceholders("{skids} {joists} {rafters} {gussets} {gableStuds}", v),
                  std::to_string(total(Layer::skids)) + " " + std::to_string(total(Layer::floor_joists)) +
                      " " + std::to_string(total(Layer::rafters)) + " " +
                      std::to_string(total(Layer::gussets)) + " " +
                      std::to_string(total(Layer::gable_studs)));
        // Returns a copy of the layer's first piece. The layer must have one, since the search
        // result is dereferenced without a test; the designs above all have studs, joists and
        // rafters.
        const auto firstOf = [&](Layer layer) {
            return *std::find_if(list.pieces.begin(), list.pieces.end(),
                                 [&](const CutPiece& p) { return p.layer == layer; });
        };
        // The first piece of the layer is taken as the typical one, so this also relies on the cut
        // list putting the full-length stud ahead of shorter ones. Lengths go through inchesText()
        // on the expected side to give the same fractions as the text.
        EXPECT_EQ(fillPlaceholders("{precut} {joistSize} {rafterLength}", v),
                  inchesText(firstOf(Layer::studs).lengthIn) + " " + firstOf(Layer::floor_joists).size + " " +
                      inchesText(firstOf(Layer::rafters).lengthIn));
    }
}

// Separates a value of zero from a missing one. An eave of 0 must stay 0', as a shed without an
// overhang is a valid design, while text such as "2" is not converted and takes the fallback of
// 1'.
TEST(BuildSteps, OverhangsOfZeroPrintAsZeroAndMissingOnesTakeTheirFallbacks) {
    struct Case {
        const char* name;
        ShedConfig design;
        std::string line;
    };
    // The last case passes a bare object without mergeConfig(), so the overhangs must come from
    // the fallbacks used when the values are read. Fractions are printed in full, as 1.25' shows.
    const Case cases[] = {
        {"zero eave", mergeConfig({{"OVERHANG_EAVE", 0}}), "• Eave overhang: 0'  Rake overhang: 0.5'"},
        {"both given", mergeConfig({{"OVERHANG_EAVE", 1.25}, {"OVERHANG_RAKE", 0.75}}),
         "• Eave overhang: 1.25'  Rake overhang: 0.75'"},
        {"text counts as missing", mergeConfig({{"OVERHANG_EAVE", "2"}}),
         "• Eave overhang: 1'  Rake overhang: 0.5'"},
        {"no overhang keys at all", ShedConfig::object(), "• Eave overhang: 1'  Rake overhang: 0.5'"},
    };
    for (const Case& c : cases) {
        // Only the roof table carries the overhang line, and at() makes sure the table exists.
        const auto notes = textsOf(c.design).at("ROOF");
        EXPECT_NE(std::find(notes.begin(), notes.end(), c.line), notes.end()) << c.name;
    }
}

TEST(BuildSteps, TheStudPrecutIsTheCutListsForEveryWallHeight) {
    struct Case {
        double wallHeight;
        std::string precut;
    };
    // The precut is the wall height in inches less 4 1/2", the thickness of one bottom and two top
    // plates at 1 1/2" each. So 7.5' is 90" and gives 85 1/2", and 6.25' is 75" and gives 70 1/2".
    const Case cases[] = {{7.5, "85 1/2"}, {8, "91 1/2"}, {7, "79 1/2"}, {10, "115 1/2"}, {6.25, "70 1/2"}};
    for (const Case& c : cases) {
        const PlanValues v = readPlanValues(mergeConfig({{"WALL_HEIGHT", c.wallHeight}}));
        // The placeholder gives the bare number; the inch mark belongs to the text around it.
        EXPECT_EQ(fillPlaceholders("{precut}", v), c.precut) << c.wallHeight;
    }
    // Whole numbers print without decimals or a thousands separator, and fractions keep only the
    // digits they need.
    EXPECT_EQ(fillPlaceholders("{W}x{D}", readPlanValues(mergeConfig({{"WIDTH", 12.5}, {"DEPTH", 1000}}))),
              "12.5x1000");
}

TEST(BuildSteps, UnknownBracesStayAndEveryTableIsFilledCompletely) {
    const PlanValues v = readPlanValues(DEFAULTS);
    // An unknown name and a lone opening brace are copied through unchanged, so a misspelt
    // placeholder stays visible in the text. The loop below depends on that to find one.
    EXPECT_EQ(fillPlaceholders("{nope} {W} {", v), "{nope} 10 {");
    // The outer braces are not an escape: the inner {W} is filled with 10 and the outer pair
    // stays.
    EXPECT_EQ(fillPlaceholders("{{W}}", v), "{10}");
    // Lines are chosen by roof, openings and foundation, so a placeholder may occur only in a line
    // that one kind of design uses. These designs take in a gable, a single slope, a flat roof
    // without doors, and the foundations other than the default. A new kind of design with its own
    // lines needs an entry here.
    for (const ShedConfig& design :
         {DEFAULTS, leanTo(), mergeConfig({{"ROOF_TYPE", "flat"}, {"DOORS", Json::array()}}),
          mergeConfig({{"FOUNDATION", "blocks"}}), mergeConfig({{"FOUNDATION", "piers"}}),
          mergeConfig({{"FOUNDATION", "gravel-pad"}}), mergeConfig({{"FOUNDATION", "slab"}})})
        for (const auto& [table, texts] : textsOf(design))
            for (const std::string& text : texts) {
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
                EXPECT_EQ(text.find('}'), std::string::npos) << text;
            }
}

// Phase 1 and the floor notes follow what the default 10' x 16' shed stands on, as the engine
// places it. Its 3 skids run 190 1/2". Blocks 16" long at most 4' apart, flush with the skid
// ends: centres over 190 1/2 - 16 = 174 1/2" in 4 gaps of 43 5/8", 5 a skid, 15 in all. Piers
// in 10" forms 4' deep, at most 6' apart: 180 1/2" in 3 gaps of 60 3/16" (60.1667), 12 in all.
// The pad reaches 1' past the walls, 12' x 18', 4" deep. A slab 4" thick takes the place of
// skids, joists and subfloor, so phase 2 is about the bottom plates bolted to it.
TEST(BuildSteps, PhaseOneAndTheFloorNotesFollowTheFoundation) {
    // What one foundation changes. `floorFrame` selects the words that must not occur: "slab" when
    // there is a framed floor, "joist" and "subfloor" when there is none.
    struct Case {
        const char* foundation;
        std::string floorNote; // the first floor framing note
        std::vector<std::string> phaseOne;
        std::string phaseOneTitle, phaseTwoTitle;
        bool floorFrame; // joists, rims and subfloor in the notes and phase 2
    };
    // These three lines are shared so that each case spells out only its own steps. The slab case
    // uses just the first, as it has no skids to verify or to run along the shed.
    const std::string clear = "Clear and level the build area. Mark footprint corners with stakes + string.";
    const std::string verify =
        "Verify skids are level lengthwise and across, and that diagonals are equal (square).";
    const std::string along = "Skids run the full 16' length (long axis of the shed).";
    // The four foundations with skids keep both phase titles and differ in the steps between
    // clearing the ground and verifying the skids; only the slab renames the phases. Blocks, piers
    // and the pad each add a step before the skids are set, which makes five steps, while plain
    // skids need four and the slab three.
    const Case CASES[] = {
        {"skids",
         R"~(• 3x pressure-treated 4x6 skids, 190 1/2" — runs full 16' length, set on level gravel pads)~",
         {clear, "Set 3 pressure-treated 4x6 skids on level gravel pads.", verify, along},
         "Phase 1 — Foundation & Skids",
         "Phase 2 — Floor Framing",
         true},
        {"blocks",
         R"~(• 3x pressure-treated 4x6 skids, 190 1/2" — runs full 16' length, on 15 concrete blocks (8x8x16), 5 under each skid at 43 5/8" centres)~",
         {clear,
          R"~(Set 15 concrete blocks (8x8x16) on firm, level ground: 5 along each skid line at 43 5/8" centres, the end blocks flush with the skid ends.)~",
          "Set 3 pressure-treated 4x6 skids on the blocks.", verify, along},
         "Phase 1 — Foundation & Skids",
         "Phase 2 — Floor Framing",
         true},
        {"piers",
         R"~(• 3x pressure-treated 4x6 skids, 190 1/2" — runs full 16' length, on 12 concrete piers (10" forms, 4' deep), 4 under each skid at 60 3/16" centres)~",
         {clear,
          R"~(Dig 12 holes 4' deep: 4 along each skid line at 60 3/16" centres. Pour each pier in a 10" form, all tops at one level.)~",
          "Once the concrete has cured, set 3 pressure-treated 4x6 skids on the piers.", verify, along},
         "Phase 1 — Foundation & Skids",
         "Phase 2 — Floor Framing",
         true},
        {"gravel-pad",
         R"~(• 3x pressure-treated 4x6 skids, 190 1/2" — runs full 16' length, bedded on a 12' × 18' pad of 4" compacted gravel reaching 1' past the walls)~",
         {clear,
          R"~(Dig out a 12' × 18' pad reaching 1' past the walls; fill it with 4" of gravel, compacted level.)~",
          "Set 3 pressure-treated 4x6 skids on the pad.", verify, along},
         "Phase 1 — Foundation & Skids",
         "Phase 2 — Floor Framing",
         true},
        {"slab",
         R"~(• 4" concrete slab — the floor itself: no skids, floor joists or subfloor)~",
         {clear,
          R"~(Form a 10' × 16' slab 4" thick over compacted gravel; check the forms are level and their diagonals equal (square).)~",
          "Pour and screed the slab level. Set anchor bolts in the wet concrete along the wall lines, near "
          "each "
          "corner and each end of every bottom plate."},
         "Phase 1 — Foundation & Slab",
         "Phase 2 — Bottom Plates on the Slab",
         false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.foundation);
        const ShedConfig design = mergeConfig({{"FOUNDATION", c.foundation}});
        const auto texts = textsOf(design);
        EXPECT_EQ(texts.at("FLOOR").front(), c.floorNote);
        // Phase 1 is compared as a whole list, so a skid step left behind in the slab's list would
        // fail even if the slab's own steps were right.
        EXPECT_EQ(texts.at("PHASE0"), c.phaseOne);
        const PlanValues v = readPlanValues(design);
        // Titles depend on the plan values too, so they are asked for through phaseTitle() and not
        // read from the table.
        EXPECT_EQ(phaseTitle(BUILD_PHASES[0], v), c.phaseOneTitle);
        EXPECT_EQ(phaseTitle(BUILD_PHASES[1], v), c.phaseTwoTitle);
        // Whatever is not framed is not mentioned, but for the slab's note that says so.
        const std::vector<std::string> unsaid =
            c.floorFrame ? std::vector<std::string>{"slab"} : std::vector<std::string>{"joist", "subfloor"};
        // PHASE0 is left out because its lines were compared in full above. The first floor note
        // is let through in the inner check, since the slab's note has to name the joists and
        // subfloor it does without. The search is case-sensitive and also finds longer words, so
        // "joist" covers "joists".
        for (const char* table : {"FLOOR", "PHASE1", "PHASE2", "PHASE3", "CORNER", "WALL"})
            for (const std::string& text : texts.at(table))
                for (const std::string& word : unsaid)
                    EXPECT_TRUE(text == c.floorNote || text.find(word) == std::string::npos)
                        << table << ": " << text;
    }
}

// A sliding leaf hangs on its track outside the wall, so the builder is not told to install it
// pre-hung; the openings page says so beside the door (build-plan-test).
TEST(BuildSteps, ASlidingDoorHangsOnItsTrack) {
    // The complete step, which must match exactly; the sliding door's step is recognised below by
    // its opening words alone, so the rest of that sentence can change freely.
    const std::string preHung =
        "Install pre-hung doors and windows in framed openings. Shim plumb and level.";
    for (const char* type : {"single", "sliding"}) {
        SCOPED_TRACE(type);
        ShedConfig design = mergeConfig(nullptr);
        // Changes the type of the default design's only door and leaves its other fields alone.
        // That design has no windows either, so once the door slides nothing pre-hung is left and
        // the pre-hung step has to go.
        design["DOORS"][0]["type"] = type;
        const std::vector<std::string> finish = textsOf(design).at("PHASE8");
        const bool sliding = std::string_view(type) == "sliding";
        // Both directions are checked: each door type must bring its own step exactly once and
        // must not bring the other's. Looking only for the sliding step would miss a list that
        // gives both instructions.
        EXPECT_EQ(std::count(finish.begin(), finish.end(), preHung), sliding ? 0 : 1);
        EXPECT_EQ(std::count_if(
                      finish.begin(), finish.end(),
                      [](const std::string& t) { return t.starts_with("Hang each sliding door's leaf"); }),
                  sliding ? 1 : 0);
    }
}

TEST(BuildPhases, NinePhasesWithTheirTitlesAndImages) {
    // One phase's title and the key of the drawing on its page, for the default design.
    struct Want {
        const char* title;
        const char* image;
    };
    // In phase order, since entry i is compared with BUILD_PHASES[i]. The image keys are those of
    // drawings that the plan's earlier pages also use, so a phase needs no drawing of its own; the
    // last phase shows the cover's view again.
    const Want want[] = {
        {"Phase 1 — Foundation & Skids", "floorIso"},
        {"Phase 2 — Floor Framing", "floorTop"},
        {"Phase 3 — Wall Framing (build flat)", "wallsIso"},
        {"Phase 4 — Wall Raise & Tie-In", "corner"},
        {"Phase 5 — Wall Sheathing", "wallsTop"},
        {"Phase 6 — Roof Framing", "roofIso"},
        {"Phase 7 — Eave & Ridge Connections", "eave"},
        {"Phase 8 — Roof Sheathing & Roofing", "roofTop"},
        {"Phase 9 — Doors, Windows, Siding & Trim", "iso"},
    };
    // Ends the test if the counts differ, as the loop indexes `want` by phase and would otherwise
    // run past its end.
    ASSERT_EQ(std::size(want), BUILD_PHASES.size());
    const PlanValues gable = readPlanValues(DEFAULTS), single = readPlanValues(leanTo());
    for (std::size_t i = 0; i < BUILD_PHASES.size(); ++i) {
        EXPECT_EQ(phaseTitle(BUILD_PHASES[i], gable), want[i].title);
        EXPECT_EQ(BUILD_PHASES[i].imageKey, want[i].image) << want[i].title;
        // Reads the unfilled table, so steps that the default design leaves out are covered as
        // well. A bullet here would be printed twice, because the phase page puts its own in front
        // of each step; the framing notes differ in carrying theirs in the text.
        for (const PlanText& step : BUILD_PHASES[i].steps)
            EXPECT_FALSE(step.text.starts_with("•")) << "the page adds the bullet: " << step.text;
    }
    // A single slope has no ridge to connect.
    EXPECT_EQ(phaseTitle(BUILD_PHASES[6], single), "Phase 7 — Eave & High Wall Connections");
    // The detail page's heading has to change together with the phase title: at the top of a
    // single slope the rafters rest on the high back wall, so there is no peak to describe.
    EXPECT_EQ(ridgeDetailHeading(single), "High Wall Detail");
    EXPECT_EQ(ridgeDetailHeading(gable), "Ridge / Peak Detail");
}

TEST(PlanValues, FallbacksApplyToMissingZeroAndOutOfBudgetValues) {
    // Fields are filled by position in the cases below, so their order matters: width, depth, wall
    // height, pitch, stud spacing, rafter spacing, roof type and name. Swapping two of the numbers
    // here would still compile.
    struct Case {
        const char* name;
        ShedConfig design;
        double width, depth, height, pitch, stud, rafter;
        std::string roofType, name_;
    };
    // The designs are passed without mergeConfig(), so these are the fallbacks of readPlanValues()
    // itself. They are not the default design's values: the wall height falls back to 8, not 7.5,
    // and the rafter spacing to 24, not 16. The oversized width shows that a made-up name uses the
    // width as given, 1000000000, although the plan's own width falls back to 10; a width of 0 is
    // replaced in both places.
    const Case cases[] = {
        {"nothing given", ShedConfig::object(), 10, 16, 8, 5, 16, 24, "gable", "10x16 Shed"},
        {"zeros",
         {{"WIDTH", 0}, {"DEPTH", 0}, {"WALL_HEIGHT", 0}, {"ROOF_PITCH", 0}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "10x16 Shed"},
        {"wrong types",
         {{"WIDTH", "12"}, {"ROOF_TYPE", 3}, {"NAME", 7}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "10x16 Shed"},
        {"beyond the design budget",
         {{"WIDTH", 1e9}, {"ROOF_PITCH", 1e6}},
         10,
         16,
         8,
         5,
         16,
         24,
         "gable",
         "1000000000x16 Shed"},
        {"given",
         {{"WIDTH", 12.5},
          {"DEPTH", 20},
          {"WALL_HEIGHT", 9},
          {"ROOF_PITCH", 8},
          {"STUD_SPACING", 24},
          {"RAFTER_SPACING", 16},
          {"ROOF_TYPE", "shed"},
          {"NAME", "Ben's Shed #2"}},
         12.5,
         20,
         9,
         8,
         24,
         16,
         "shed",
         "Ben's Shed #2"},
    };
    for (const Case& c : cases) {
        const PlanValues v = readPlanValues(c.design);
        // Exact comparison of doubles works here because the expected numbers, such as 12.5, have
        // exact binary forms and are expected to come through unchanged. The case name is added to
        // each message, since all the cases share these lines.
        EXPECT_EQ(v.width, c.width) << c.name;
        EXPECT_EQ(v.depth, c.depth) << c.name;
        EXPECT_EQ(v.wallHeight, c.height) << c.name;
        EXPECT_EQ(v.pitch, c.pitch) << c.name;
        EXPECT_EQ(v.studSpacing, c.stud) << c.name;
        EXPECT_EQ(v.rafterSpacing, c.rafter) << c.name;
        EXPECT_EQ(v.roofType, c.roofType) << c.name;
        EXPECT_EQ(v.name, c.name_) << c.name;
    }
}

} // namespace
} // namespace tc
