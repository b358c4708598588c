/*
 * Holds the fixed construction texts as tables and writes the design's numbers into them.
 * filledTexts hands each text of a table to fillPlaceholders, which copies the literal parts and
 * asks placeholderValue for every name it finds between braces; piecesAlong supplies the counts of
 * joists, studs and rafter pairs. No state is kept between calls, so the same values give the same
 * texts. A name written in a table has to match one in placeholderValue exactly, or it is printed
 * with its braces.
 */
#include "build-steps.h"

#include "json-text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tc {

// The inch mark is the straight double quote; each text stands as printed.
const std::vector<std::string_view> FLOOR_FRAMING_NOTES = {
    R"~(• {skids}x pressure-treated 4x6 skids — runs full {D}' length, set on level gravel pads)~",
    R"~(• {joists}x 2x6 floor joists — perpendicular to skids, {stud}" O.C.)~",
    R"~(• 2x rim joists at front and back of joist field)~",
    R"~(• 3/4" T&G plywood subfloor — glue and screw to joists, stagger seams)~",
    R"~(• Block at midspan if joist span exceeds 8')~",
};

// Raw strings let the inch marks stand unescaped, and the ~ in the delimiter means that a quote
// straight after a bracket would not end a text. {precut} keeps its half inch here, while phase 3
// prints {precutWhole}: walls of 8 ft read 91.5 in this table and 92 there.
const std::vector<std::string_view> WALL_FRAMING_NOTES = {
    R"~(• Bottom plate: 1x 2x4 (or treated 2x4 if directly on subfloor))~",
    R"~(• Top plate: 2x 2x4 doubled, lapped at corners for tie-in)~",
    R"~(• Studs: 2x4 @ {stud}" O.C., {precut}" precut length (typ))~",
    R"~(• Front/Back walls: ~{studsFB} studs each (before opening cuts))~",
    R"~(• Left/Right walls: ~{studsLR} studs each)~",
    R"~(• Corner studs: 3-stud California corners or 2-stud + drywall clip)~",
    R"~(• Headers: 2x 2x6 + 1/2" plywood spacer over each rough opening)~",
    R"~(• King + Jack studs flank each opening; jack supports the header)~",
    R"~(• Cripples: short studs above headers and below window sills @ {stud}" O.C.)~",
};

// {run}, {rise} and {length} describe the rafter from wall to ridge without the overhangs, which
// have a line of their own below.
const std::vector<std::string_view> ROOF_FRAMING_NOTES = {
    R"~(• Roof type: {type})~",
    R"~(• Roof pitch: {P}/12 ({angle}°))~",
    R"~(• Rafter spacing: {rafter}" O.C.)~",
    R"~(• ~{pairs} rafter pairs needed (each pair = 2x rafters))~",
    R"~(• Rafter run: {run}'  rise: {rise}'  length: {length}' (theoretical))~",
    R"~(• Cut bird's-mouth on each rafter at the top plate seat)~",
    R"~(• Ridge board: 2x6 (matches rafter depth) running full {D}' length)~",
    R"~(• Gable studs: 2x4 cut to follow the rafter slope, {stud}" O.C. on the gable ends)~",
    R"~(• Eave overhang: {eave}'  Rake overhang: {rake}')~",
    R"~(• Hurricane ties at every rafter-to-top-plate connection)~",
};

// connectionsPage prints this table and the two after it as they stand, without fillPlaceholders,
// so a placeholder added to one of them would appear with its braces. The first text has no bullet
// because it leads the column.
const std::vector<std::string_view> CORNER_DETAIL_NOTES = {
    R"~(Corner stud configuration:)~",
    R"~(• 3-stud California corner — best insulation)~",
    R"~(• Top plates lap at the corner to tie walls)~",
    R"~(• Bottom plates butt and nail through subfloor)~",
    R"~(• Use 16d nails through bottom plate into rim joist)~",
};

const std::vector<std::string_view> EAVE_DETAIL_NOTES = {
    R"~(Wall-to-roof connection:)~",
    R"~(• Rafter sits on a bird's-mouth cut over the top plate)~",
    R"~(• Hurricane tie (Simpson H1 or H2.5) at every rafter)~",
    R"~(• Sub-fascia and fascia attach to rafter tails)~",
    R"~(• Soffit framing closes the underside of the overhang)~",
};

// There is no lead line as in the corner and eave tables: the notes follow directly under the
// ridge view.
const std::vector<std::string_view> RIDGE_DETAIL_NOTES = {
    R"~(• Opposing rafters meet at the ridge board — bevel-cut to mate flush)~",
    R"~(• Ridge board carries the rafter alignment, not the load (load transfers down to walls))~",
    R"~(• Toe-nail or use ridge tie plates at every rafter pair)~",
    R"~(• Collar ties (1x4) at the upper third of each rafter pair to resist roof spread)~",
};

// The order is the order of building, and each title carries its own number, so moving a phase
// means renumbering the titles. The size is part of the type and is repeated in the header; with
// fewer entries than nine the code would still compile and end in an empty phase. Titles, keys and
// steps are views of string literals, which live as long as the program.
const std::array<BuildPhase, 9> BUILD_PHASES = {{
    {"Phase 1 — Foundation & Skids",
     "floorIso",
     {
         R"~(Clear and level the build area. Mark footprint corners with stakes + string.)~",
         R"~(Set {skids} pressure-treated 4x6 skids on level gravel pads.)~",
         R"~(Verify skids are level lengthwise and across, and that diagonals are equal (square).)~",
         R"~(Skids run the full {D}' length (long axis of the shed).)~",
     }},
    {"Phase 2 — Floor Framing",
     "floorTop",
     {
         R"~(Build the floor box: 2x rim joists + {joists} floor joists @ {stud}" O.C.)~",
         R"~(Toe-nail joists into rim, or use joist hangers for a stronger connection.)~",
         R"~(Block at midspan if joists span more than 8 feet.)~",
         R"~(3/4" T&G plywood subfloor — glue with construction adhesive and screw every 6" on edges, 12" in field. Stagger seams.)~",
     }},
    {"Phase 3 — Wall Framing (build flat)",
     "wallsIso",
     {
         R"~(Cut all studs to {precutWhole}" precut length (accounts for plates).)~",
         R"~(Lay out each wall on the subfloor: bottom plate + double top plate + studs @ {stud}" O.C.)~",
         R"~(Frame all rough openings with king + jack studs and 2x doubled headers.)~",
         R"~(Use 3-stud California corners for the corner studs to allow insulation.)~",
     }},
    {"Phase 4 — Wall Raise & Tie-In",
     "corner",
     {
         R"~(Tilt walls into position one at a time. Long walls first (front + back), then end walls.)~",
         R"~(Plumb each wall with a level and brace temporarily with 2x4 diagonals.)~",
         R"~(Nail bottom plate through subfloor into rim joists with 16d nails every 16".)~",
         R"~(Lap the upper top plates at corners to lock walls together.)~",
         R"~(Verify corners are square before fully nailing.)~",
     }},
    {"Phase 5 — Wall Sheathing",
     "wallsTop",
     {
         R"~(7/16" OSB or 1/2" CDX plywood on all four walls.)~",
         R"~(Stagger seams. Nail every 6" on edges and 12" in the field with 8d nails.)~",
         R"~(Cover the rough openings — the doors/windows will be cut out after sheathing for a tight fit.)~",
         R"~(House wrap (Tyvek) goes over the sheathing — seal with wrap tape.)~",
     }},
    {"Phase 6 — Roof Framing",
     "roofIso",
     {
         R"~(Cut {pairs} rafter pairs at {P}/12 pitch with bird's-mouth seats.)~",
         R"~(Set the ridge board (2x6, full {D}' length) between gable rafter pairs first.)~",
         R"~(Fill in remaining rafters @ {rafter}" O.C.)~",
         R"~(Hurricane tie at every rafter-to-top-plate connection (Simpson H1 or H2.5).)~",
         R"~(Frame gable end walls — gable studs follow the rafter slope.)~",
     }},
    {"Phase 7 — Eave & Ridge Connections",
     "eave",
     {
         R"~(Verify each rafter sits flush on its top plate seat (the bird's-mouth cut).)~",
         R"~(Install hurricane ties — these resist wind uplift.)~",
         R"~(Add collar ties (1x4) at the upper third of each rafter pair to resist roof spread.)~",
         R"~(Sub-fascia and fascia attach to the rafter tails (eave overhang).)~",
     }},
    {"Phase 8 — Roof Sheathing & Roofing",
     "roofTop",
     {
         R"~(7/16" OSB roof decking. Stagger seams perpendicular to rafters.)~",
         R"~(Roll synthetic underlayment or 30# felt across the deck, starting at the eaves and overlapping upward.)~",
         R"~(Install metal drip edge at eaves and rakes (eaves go under underlayment, rakes go over).)~",
         R"~(Lay starter strip, then architectural or 3-tab shingles per manufacturer spec.)~",
         R"~(Cap the ridge with ridge cap shingles.)~",
     }},
    {"Phase 9 — Doors, Windows, Siding & Trim",
     "iso",
     {
         R"~(Install pre-hung doors and windows in framed openings. Shim plumb and level.)~",
         R"~(Flash with peel-and-stick membrane around every opening.)~",
         R"~(Install T1-11 (or chosen siding) over house wrap. Caulk all seams. Nail per spec.)~",
         R"~(1x4 corner boards, window casings, door casings, fascia, and frieze board.)~",
         R"~(Prime + 2 coats exterior paint or stain. Final walk-through: fasteners, operation, drainage.)~",
     }},
}};

namespace {

// Counts come through here as doubles too; piecesAlong and the skid formula give whole values, so
// they print without a decimal part.
std::string plain(double value) {
    return plainNumberText(value);
}

std::string oneDecimal(double value) {
    return plainFixedText(value, 1);
}

// ceil(length x 12 / spacing) + 1: the pieces of a run at a spacing, both ends included.
double piecesAlong(double lengthFt, double spacingIn) {
    // The rounded quotient is the number of bays, and the + 1 is the piece that closes the last
    // one. 16 ft at 16 in is 192 / 16 = 12 bays and 13 pieces; 10 ft at 16 in is 7.5, so 8 bays
    // and 9 pieces. The spacing has to be above zero.
    return std::ceil(lengthFt * 12 / spacingIn) + 1;
}

// The value of the placeholder `name`, or nothing when no placeholder has that name.
std::optional<std::string> placeholderValue(std::string_view name, const PlanValues& v) {
    // Names are compared exactly and with case, so {d} is not {D}. Each branch returns at once,
    // and the values shared by several names are worked out only when the names before them did
    // not match.
    if (name == "W") return plain(v.width);
    if (name == "D") return plain(v.depth);
    if (name == "stud") return plain(v.studSpacing);
    if (name == "rafter") return plain(v.rafterSpacing);
    if (name == "P") return plain(v.pitch);
    // One skid for every 4 ft of width begun, but no fewer than two: 12 ft gives 3, 10 ft gives
    // ceil(2.5) = 3, and 4 ft gives 1, which is raised to 2.
    if (name == "skids") return plain(std::max(2.0, std::ceil(v.width / 4)));
    // Floor joists and the studs of the left and right walls are both spread along the depth at
    // the stud spacing, so the two names share one number.
    if (name == "joists" || name == "studsLR") return plain(piecesAlong(v.depth, v.studSpacing));
    if (name == "studsFB") return plain(piecesAlong(v.width, v.studSpacing));
    // The ridge runs the full depth, so the pairs are counted along it: 16 ft at 24 in is 192 / 24
    // = 8 bays and 9 pairs.
    if (name == "pairs") return plain(piecesAlong(v.depth, v.rafterSpacing));
    // One bottom plate and a doubled top plate, each 1.5 in thick, make up the 4.5 in. A wall of 8
    // ft leaves 96 - 4.5 = 91.5 in for the stud.
    const double precut = v.wallHeight * 12 - 4.5; // the plates take 4.5 in of the wall height
    if (name == "precut") return plain(precut);
    // Halves up, as a length is rounded on the tape: 85.5 gives 86.
    if (name == "precutWhole") return plain(std::floor(precut + 0.5));
    // The pitch is the rise in inches over 12 in of run, so pitch / 12 is the tangent; atan gives
    // radians, hence the factor 180 / pi. A pitch of 6 gives 26.6 degrees.
    if (name == "angle") return oneDecimal(std::atan(v.pitch / 12) * 180 / std::numbers::pi);
    // The rafter of a centred ridge, whatever the roof type: rounded only when printed.
    const double run = v.width / 2;
    // With a width of 12 ft and a pitch of 6, the run is 6, the rise 6 x 6 / 12 = 3 and the length
    // sqrt(36 + 9) = 6.708, printed as 6.7.
    const double rise = run * v.pitch / 12;
    if (name == "run") return oneDecimal(run);
    if (name == "rise") return oneDecimal(rise);
    if (name == "length") return oneDecimal(std::sqrt(run * run + rise * rise));
    if (name == "type") return capitalized(v.roofType);
    if (name == "eave") return plain(v.eaveOverhang);
    if (name == "rake") return plain(v.rakeOverhang);
    // Nothing, rather than an empty text, tells fillPlaceholders to leave the braces in place.
    return std::nullopt;
}

} // namespace

// Works in one pass from left to right. A value goes straight to the output and is not searched
// again, so braces inside a roof type would be printed and not filled in.
std::string fillPlaceholders(std::string_view text, const PlanValues& values) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // The closing brace is looked for only after an opening one. When either is missing no
        // placeholder can follow, and the rest of the text is copied after the loop.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        if (auto value = placeholderValue(text.substr(open + 1, close - open - 1), values)) {
            out.append(*value);
            at = close + 1;
        } else {
            // Only the opening brace is copied and the search goes on right behind it, so a
            // placeholder inside an unknown pair is still found: with a depth of 16, "{a{D}"
            // becomes "{a16".
            out.push_back('{');
            at = open + 1;
        }
    }
    // After a text that ends in a placeholder, `at` equals its size; substr accepts that position
    // and gives an empty view.
    out.append(text.substr(at));
    return out;
}

// The result has the order and length of the table, and its strings are copies that do not depend
// on the table or the values.
std::vector<std::string> filledTexts(const std::vector<std::string_view>& texts, const PlanValues& values) {
    std::vector<std::string> filled;
    filled.reserve(texts.size());
    for (std::string_view text : texts) filled.push_back(fillPlaceholders(text, values));
    return filled;
}

} // namespace tc
