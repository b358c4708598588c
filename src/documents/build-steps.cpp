/*
 * Holds the wording of the plan's notes and build steps as tables of text with conditions and
 * {placeholders}, and turns a table into finished lines for one design. filledTexts walks a table
 * in order, asks textApplies about both conditions of an entry, and passes the entries that hold
 * to fillPlaceholders, which looks up each name through placeholderValue. The headings that vary
 * are picked from the same PlanValues, and nothing is kept between calls. A new placeholder
 * therefore needs a branch in placeholderValue, and a new condition needs a case in textApplies.
 */
#include "build-steps.h"

#include "json-text.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace tc {

using enum TextWhen;

// The inch mark is the straight double quote; each text stands as printed.
const std::vector<PlanText> FLOOR_FRAMING_NOTES = {
    {R"~(• {skids}x pressure-treated {skidSize} skids, {skidLength}" — runs full {D}' length, set on level gravel pads)~",
     onSkids},
    {R"~(• {skids}x pressure-treated {skidSize} skids, {skidLength}" — runs full {D}' length, on {supports} concrete blocks ({blockSize}), {supportsPerSkid} under each skid at {supportSpacing}" centres)~",
     onBlocks},
    {R"~(• {skids}x pressure-treated {skidSize} skids, {skidLength}" — runs full {D}' length, on {supports} concrete piers ({pierForm}" forms, {pierDepth}' deep), {supportsPerSkid} under each skid at {supportSpacing}" centres)~",
     onPiers},
    {R"~(• {skids}x pressure-treated {skidSize} skids, {skidLength}" — runs full {D}' length, bedded on a {padWidth}' × {padLength}' pad of {padDepth}" compacted gravel reaching {padOverhang}' past the walls)~",
     onGravelPad},
    {R"~(• {slabThickness}" concrete slab — the floor itself: no skids, floor joists or subfloor)~", onSlab},
    {R"~(• Walls stand on pressure-treated {plateSize} bottom plates, held to the slab by anchor bolts (the materials list counts them))~",
     onSlab},
    {R"~(• {joists}x {joistSize} floor joists, {joistLength}" — perpendicular to skids, {joistSpacing}" O.C.)~",
     framedFloor},
    {R"~(• {rims}x {rimSize} rim joists ({rimLengths}) box the joist field)~", framedFloor},
    {R"~(• 3/4" T&G plywood subfloor — glue and screw to joists, stagger seams)~", framedFloor},
    {R"~(• Joists span {joistLength}" between the side rims, bearing on every skid; no midspan blocking)~",
     framedFloor},
};

// Alternatives are separate entries with opposite conditions: framedFloor and onSlab pick one of
// the two bottom plate lines, openings and noOpenings do the same for rough openings. The two
// cripple lines exclude each other, and neither prints when there are no cripples. The ~ in the
// raw string delimiter lets a text hold inch marks and brackets unescaped, since a text ends at
// the bracket, tilde and quote together.
const std::vector<PlanText> WALL_FRAMING_NOTES = {
    {R"~(• Bottom plate: 1x {plateSize} (or treated {plateSize} if directly on subfloor))~", framedFloor},
    {R"~(• Bottom plate: pressure-treated {plateSize} on the slab, drilled over the anchor bolts)~", onSlab},
    {R"~(• Top plate: 2x {plateSize} doubled, lapped at corners for tie-in)~"},
    {R"~(• Studs: {studSize} @ {stud}" O.C., {precut}" precut length (typ, {studMark}))~"},
    {R"~(• Front/Back walls: {studsFB}, after opening cuts)~"},
    {R"~(• Left/Right walls: {studsLR})~"},
    {R"~(• Corner studs: 2-stud corners — each side wall's end stud nails to the front or back wall's end stud)~"},
    {R"~(• Headers: {headers}, each + 1/2" plywood spacer)~", openings},
    {R"~(• King + Jack studs flank each opening; jack supports the header ({kings} kings, {jacks} jacks))~",
     openings},
    {R"~(• Cripples: {cripples} short studs above headers and below window sills @ {stud}" O.C.)~",
     sillCripples},
    {R"~(• Cripples: {cripples} short studs above headers @ {stud}" O.C.)~", headerCripples},
    {R"~(• No rough openings: no headers, king, jack or cripple studs)~", noOpenings},
};

// The conditions overlap on purpose. twoSlopes, gambrel and singleSlope select the lines for one
// roof shape, while gable covers everything except a single slope, gambrels included, and onePitch
// covers everything except a gambrel. A line marked gable must therefore read correctly for a
// gambrel too. The tie and lookout lines also need a count above zero, so they never print "0x".
const std::vector<PlanText> ROOF_FRAMING_NOTES = {
    {R"~(• Roof type: {type})~"},
    {R"~(• Roof pitch: {P}/12 ({angle}°))~", onePitch},
    {R"~(• Roof pitches: {lowerP}/12 lower slopes, {upperP}/12 upper slopes; the knees stand {knee}' in from each side wall)~",
     gambrel},
    {R"~(• Rafter spacing: {rafter}" O.C.)~"},
    {R"~(• {pairs} rafter pairs needed (each pair = 2x rafters: {rafters}x {rafterSize}))~", twoSlopes},
    {R"~(• Rafter run: {run}'  rise: {rise}'  length: {length}' (theoretical))~", twoSlopes},
    {R"~(• Rafters: cut {rafterLength}" ({rafterMark}) with {rafterCut} at the peak and the tail; no bird's-mouth)~",
     twoSlopes},
    {R"~(• No ridge board: each pair meets on plywood gussets ({gussets}x {gussetMark}, {gussetLength}" wide))~",
     twoSlopes},
    {R"~(• {pairs} site-built trusses, each of 2 lower rafters and 2 upper rafters ({rafterSize}))~",
     gambrel},
    {R"~(• Lower rafters: {rafters}x {rafterLength}" ({rafterMark}) with {rafterCut}; upper rafters: {upperRafters}x {upperRafterLength}" ({upperRafterMark}) with {upperRafterCut})~",
     gambrel},
    {R"~(• No ridge board: plywood gussets ({gussets} in all) join each truss at the peak and at both knees)~",
     gambrel},
    {R"~(• Knee ties: {kneeTies}x {kneeTieSize} ({kneeTieMark}), {kneeTieLength}" across the trusses under the knees)~",
     gambrel},
    {R"~(• Rafter ties: {ties}x {tieSize} ({tieMark}), {tieLength}" across the walls at the eave)~", ties},
    {R"~(• Lookouts: {lookouts}x {lookoutSize} ({lookoutMark}) carry the rake overhang)~", lookouts},
    {R"~(• Gable studs: {gableStuds}x {gableStudSize} cut to follow the rafter slope, {stud}" O.C. on the gable ends)~",
     gable},
    {R"~(• {rafters}x {rafterSize} rafters ({rafterMark}) run from the low front wall to the high back wall)~",
     singleSlope},
    {R"~(• Rafters: cut {rafterLength}" with {rafterCut} at both tails; they bear on the top plates, no bird's-mouth)~",
     singleSlope},
    {R"~(• No ridge and no gables: the back wall rises {highRise}' above the front wall)~", singleSlope},
    {R"~(• Side walls: studs cut to the rafter line, {stud}" O.C.)~", singleSlope},
    {R"~(• Eave overhang: {eave}'  Rake overhang: {rake}')~"},
    {R"~(• Hurricane ties at every interior rafter-to-top-plate connection)~", gable},
    {R"~(• Hurricane ties at every rafter-to-top-plate connection, front and back)~", singleSlope},
};

// The first entry is the heading of the detail and goes through the same filling as the notes
// under it. On a slab, one anchor bolt line stands in for the two lines about nailing through a
// subfloor.
const std::vector<PlanText> CORNER_DETAIL_NOTES = {
    {R"~(Corner stud configuration:)~"},
    {R"~(• 2-stud corner — side wall's end stud on the front or back wall's)~"},
    {R"~(• Top plates lap at the corner to tie walls)~"},
    {R"~(• Bottom plates butt and nail through subfloor)~", framedFloor},
    {R"~(• Use 16d nails through bottom plate into rim joist)~", framedFloor},
    {R"~(• Bottom plates butt at the corner; an anchor bolt near each plate end holds it to the slab)~",
     onSlab},
};

const std::vector<PlanText> EAVE_DETAIL_NOTES = {
    {R"~(Wall-to-roof connection:)~"},
    {R"~(• Rafter sits on the top plate; its tail ends in a plumb cut)~"},
    {R"~(• Hurricane tie (Simpson H1 or H2.5) at every interior rafter)~", gable},
    {R"~(• Hurricane tie (Simpson H1 or H2.5) at every rafter)~", singleSlope},
    {R"~(• Sub-fascia and fascia attach to rafter tails)~"},
    {R"~(• Soffit framing closes the underside of the overhang)~", gable},
    {R"~(• The overhang stays open underneath: no soffit)~", singleSlope},
};

// Unlike the corner and eave tables, this one does not start with a heading line;
// ridgeDetailHeading supplies the wording, which changes with the roof. The entries fall into two
// groups, one for roofs with a peak and one for a single slope, and have no line common to both.
const std::vector<PlanText> RIDGE_DETAIL_NOTES = {
    {R"~(• Opposing rafters meet at the peak — {rafterCut} to mate flush)~", twoSlopes},
    {R"~(• Opposing upper rafters meet at the peak — {upperRafterCut} to mate flush; each meets its lower rafter plumb at the knee)~",
     gambrel},
    {R"~(• Plywood gussets ({gussetMark}) on both faces of each pair hold the peak (load transfers down to walls))~",
     gable},
    {R"~(• Glue and nail each gusset to both rafters of every pair)~", gable},
    {R"~(• Rafter ties ({tieMark}, {tieSize}) across the walls resist roof spread)~", ties},
    {R"~(• No ridge: each rafter runs on to the high back wall's double top plate)~", singleSlope},
    {R"~(• The back wall rises {highRise}' above the front wall; its studs pass the lower top plate)~",
     singleSlope},
    {R"~(• Hurricane tie at each rafter's seat on the high wall)~", singleSlope},
};

// Each phase gives its usual title, the title for a single-slope roof, the title for a slab, a
// short key, and its steps. phaseTitle chooses among the three titles. The plan prints one page
// per phase in this order, and the phase numbers are written into the titles, so moving a phase
// means renumbering its titles as well. Some steps carry two conditions, and both must hold:
// "Skids run the full length" needs a framed floor as well as the right proportions.
const std::array<BuildPhase, 9> BUILD_PHASES = {{
    {"Phase 1 — Foundation & Skids",
     "",
     "Phase 1 — Foundation & Slab",
     "floorIso",
     {
         {R"~(Clear and level the build area. Mark footprint corners with stakes + string.)~"},
         {R"~(Set {skids} pressure-treated {skidSize} skids on level gravel pads.)~", onSkids},
         {R"~(Set {supports} concrete blocks ({blockSize}) on firm, level ground: {supportsPerSkid} along each skid line at {supportSpacing}" centres, the end blocks flush with the skid ends.)~",
          onBlocks},
         {R"~(Set {skids} pressure-treated {skidSize} skids on the blocks.)~", onBlocks},
         {R"~(Dig {supports} holes {pierDepth}' deep: {supportsPerSkid} along each skid line at {supportSpacing}" centres. Pour each pier in a {pierForm}" form, all tops at one level.)~",
          onPiers},
         {R"~(Once the concrete has cured, set {skids} pressure-treated {skidSize} skids on the piers.)~",
          onPiers},
         {R"~(Dig out a {padWidth}' × {padLength}' pad reaching {padOverhang}' past the walls; fill it with {padDepth}" of gravel, compacted level.)~",
          onGravelPad},
         {R"~(Set {skids} pressure-treated {skidSize} skids on the pad.)~", onGravelPad},
         {R"~(Verify skids are level lengthwise and across, and that diagonals are equal (square).)~",
          framedFloor},
         {R"~(Skids run the full {D}' length (long axis of the shed).)~", depthLonger, framedFloor},
         {R"~(Skids run the full {D}' length, front to back.)~", widthLonger, framedFloor},
         {R"~(Form a {W}' × {D}' slab {slabThickness}" thick over compacted gravel; check the forms are level and their diagonals equal (square).)~",
          onSlab},
         {R"~(Pour and screed the slab level. Set anchor bolts in the wet concrete along the wall lines, near each corner and each end of every bottom plate.)~",
          onSlab},
     }},
    {"Phase 2 — Floor Framing",
     "",
     "Phase 2 — Bottom Plates on the Slab",
     "floorTop",
     {
         {R"~(Build the floor box: {rims} {rimSize} rim joists + {joists} floor joists @ {joistSpacing}" O.C.)~",
          framedFloor},
         {R"~(Toe-nail joists into rim, or use joist hangers for a stronger connection.)~", framedFloor},
         {R"~(Joists span {joistLength}" between the side rims over the skids; no midspan blocking is framed.)~",
          framedFloor},
         {R"~(3/4" T&G plywood subfloor — glue with construction adhesive and screw every 6" on edges, 12" in field. Stagger seams.)~",
          framedFloor},
         {R"~(No floor framing: the slab is the floor. Let it cure before building on it.)~", onSlab},
         {R"~(Cut pressure-treated {plateSize} bottom plates to the wall lines and drill them over the anchor bolts.)~",
          onSlab},
         {R"~(Lay a sill gasket under each plate; washers and nuts on the anchor bolts hold it down once the wall stands.)~",
          onSlab},
     }},
    {"Phase 3 — Wall Framing (build flat)",
     "",
     "",
     "wallsIso",
     {
         {R"~(Cut {precutCount} studs to {precut}" precut length (accounts for plates).)~"},
         {R"~(Lay out each wall on the subfloor: bottom plate + double top plate + studs @ {stud}" O.C.)~",
          framedFloor},
         {R"~(Lay out each wall on the slab: its drilled bottom plate + double top plate + studs @ {stud}" O.C.)~",
          onSlab},
         {R"~(Frame all rough openings with king + jack studs and 2x doubled headers.)~", openings},
         {R"~(No rough openings to frame: the walls have no doors or windows.)~", noOpenings},
         {R"~(Build 2-stud corners: each side wall's end stud nails to the front or back wall's end stud.)~"},
     }},
    {"Phase 4 — Wall Raise & Tie-In",
     "",
     "",
     "corner",
     {
         {R"~(Tilt walls into position one at a time. Long walls first (front + back), then end walls.)~",
          widthLonger},
         {R"~(Tilt walls into position one at a time. Front + back walls first (they run the full width), then the side walls between them.)~",
          depthLonger},
         {R"~(Plumb each wall with a level and brace temporarily with 2x4 diagonals.)~"},
         {R"~(Nail bottom plate through subfloor into rim joists with 16d nails every 16".)~", framedFloor},
         {R"~(Lower each bottom plate over its anchor bolts and tighten the nuts on their washers.)~",
          onSlab},
         {R"~(Lap the upper top plates at corners to lock walls together.)~"},
         {R"~(Verify corners are square before fully nailing.)~"},
     }},
    {"Phase 5 — Wall Sheathing",
     "",
     "",
     "wallsTop",
     {
         {R"~(7/16" OSB or 1/2" CDX plywood on all four walls.)~"},
         {R"~(Stagger seams. Nail every 6" on edges and 12" in the field with 8d nails.)~"},
         {R"~(Cover the rough openings — the doors/windows will be cut out after sheathing for a tight fit.)~"},
         {R"~(House wrap (Tyvek) goes over the sheathing — seal with wrap tape.)~"},
     }},
    {"Phase 6 — Roof Framing",
     "",
     "",
     "roofIso",
     {
         {R"~(Cut {pairs} rafter pairs ({rafters}x {rafterSize}, {rafterLength}" with {rafterCut}) at {P}/12 pitch.)~",
          twoSlopes},
         {R"~(Join each pair at the peak with plywood gussets ({gussets}x {gussetMark}); set the gable pairs first.)~",
          twoSlopes},
         {R"~(Cut {rafters} lower rafters ({rafterSize}, {rafterLength}" with {rafterCut}) and {upperRafters} upper rafters ({upperRafterLength}" with {upperRafterCut}).)~",
          gambrel},
         {R"~(Assemble {pairs} trusses flat on the floor: gussets at the peak and both knees, then the knee tie ({kneeTieMark}); raise the gable trusses first.)~",
          gambrel},
         {R"~(Frame the high back wall and the sloped side walls up to the rafter line first.)~",
          singleSlope},
         {R"~(Cut {rafters} rafters ({rafterSize}, {rafterLength}" with {rafterCut}) for the {P}/12 slope.)~",
          singleSlope},
         {R"~(Fill in remaining rafters @ {rafter}" O.C.)~"},
         {R"~(Nail the {ties} rafter ties ({tieMark}) across the walls at the eave.)~", ties},
         {R"~(Hurricane tie at every interior rafter-to-top-plate connection (Simpson H1 or H2.5).)~", gable},
         {R"~(Hurricane tie at every rafter-to-top-plate connection, front and back (Simpson H1 or H2.5).)~",
          singleSlope},
         {R"~(Frame gable end walls — gable studs follow the rafter slope.)~", gable},
     }},
    {"Phase 7 — Eave & Ridge Connections",
     "Phase 7 — Eave & High Wall Connections",
     "",
     "eave",
     {
         {R"~(Verify each rafter sits flush on its top plate (no bird's-mouth: the rafter bears on the plate).)~"},
         {R"~(Install hurricane ties — these resist wind uplift.)~"},
         {R"~(Check the rafter ties ({tieMark}) and the gussets at every peak — they resist roof spread.)~",
          ties},
         {R"~(Sub-fascia and fascia attach to the rafter tails (eave overhang).)~"},
     }},
    {"Phase 8 — Roof Sheathing & Roofing",
     "",
     "",
     "roofTop",
     {
         {R"~(7/16" OSB roof decking. Stagger seams perpendicular to rafters.)~"},
         {R"~(Roll synthetic underlayment or 30# felt across the deck, starting at the eaves and overlapping upward.)~"},
         {R"~(Install metal drip edge at eaves and rakes (eaves go under underlayment, rakes go over).)~"},
         {R"~(Lay starter strip, then architectural or 3-tab shingles per manufacturer spec.)~"},
         {R"~(Cap the ridge with ridge cap shingles.)~", gable},
         {R"~(Finish the high back edge with a full course of shingles under its drip edge.)~", singleSlope},
     }},
    {"Phase 9 — Doors, Windows, Siding & Trim",
     "",
     "",
     "iso",
     {
         {R"~(Install pre-hung doors and windows in framed openings. Shim plumb and level.)~", noSlidingDoor},
         {R"~(Hang each sliding door's leaf on its track outside the wall: the track level over the opening, a stop at each end, a floor guide at the leaf's foot.)~",
          slidingDoor},
         {R"~(Install the windows and any hinged doors pre-hung in their framed openings. Shim plumb and level.)~",
          slidingDoor},
         {R"~(Flash with peel-and-stick membrane around every opening.)~"},
         {R"~(Install T1-11 (or chosen siding) over house wrap. Caulk all seams. Nail per spec.)~"},
         {R"~(1x4 corner boards, window casings, door casings, fascia, and frieze board.)~"},
         {R"~(Prime + 2 coats exterior paint or stain. Final walk-through: fasteners, operation, drainage.)~"},
     }},
}};

namespace {

std::string plain(double value) {
    return plainNumberText(value);
}

// Used for figures worked out from the design, such as angles and rafter runs, where plain would
// print a long tail of decimals. Settings printed as they were entered go through plain instead.
std::string oneDecimal(double value) {
    return plainFixedText(value, 1);
}

// "9 studs each", or "6 studs (front) and 9 (back)" when the two walls differ.
std::string wallPair(int first, int second, const char* firstName, const char* secondName) {
    if (first == second) return std::to_string(first) + " studs each";
    return std::to_string(first) + " studs (" + firstName + ") and " + std::to_string(second) + " (" +
           secondName + ")";
}

// "2x 2x8 over the 60" opening (H2), 2x 2x6 over 3 openings 21" wide (H1)".
std::string headersText(const PlanFraming& f) {
    std::string text;
    // Headers keep the order they have in the framing figures. With no headers the result is an
    // empty string, but the note that prints {headers} is conditioned on openings, which is false
    // in that case.
    for (const HeaderFigures& h : f.headers) {
        if (!text.empty()) text.append(", ");
        text.append(std::to_string(h.plies) + "x " + h.size);
        if (h.openings == 1)
            text.append(" over the " + h.width + "\" opening");
        else
            text.append(" over " + std::to_string(h.openings) + " openings " + h.width + "\" wide");
        text.append(" (" + h.mark + ")");
    }
    return text;
}

// The value of the placeholder `name`, or nothing when no placeholder has that name.
std::optional<std::string> placeholderValue(std::string_view name, const PlanValues& v) {
    const PlanFraming& f = v.framing;
    // Pairs a name prefix with the figures it stands for, so that four fields of twelve kinds need
    // no branch each. The pointers refer into `v` and are used only during this call. No prefix
    // here begins another one, so the order of the rows does not matter; a new kind should keep it
    // that way.
    const std::pair<std::string_view, const PieceFigures*> kinds[] = {
        {"skid", &f.skids},
        {"joist", &f.joists},
        {"rim", &f.rims},
        {"plate", &f.plates},
        {"stud", &f.studs},
        {"rafter", &f.rafters},
        {"gableStud", &f.gableStuds},
        {"gusset", &f.gussets},
        {"tie", &f.ties},
        {"lookout", &f.lookouts},
        {"upperRafter", &f.upperRafters},
        {"kneeTie", &f.kneeTies},
    };
    // {kindSize}, {kindLength}, {kindCut}, {kindMark} of every kind of piece.
    for (const auto& [kind, figures] : kinds) {
        // A matching prefix does not settle the name: when the rest is not one of the four fields,
        // the search goes on to the names below. "rafterLength" leaves "Length" and returns the
        // rafters' length, while "rimLengths" leaves "Lengths", matches nothing here and is
        // answered by its own branch.
        if (!name.starts_with(kind)) continue;
        const std::string_view field = name.substr(kind.size());
        if (field == "Size") return figures->size;
        if (field == "Length") return figures->length;
        if (field == "Cut") return figures->cut;
        if (field == "Mark") return figures->mark;
    }
    if (name == "W") return plain(v.width);
    if (name == "D") return plain(v.depth);
    // The bare names {stud} and {rafter} are spacings, not sizes or counts. {studSize} and
    // {rafterSize} were already answered by the loop above, and the counts use the plural, as in
    // {rafters}.
    if (name == "stud") return plain(v.studSpacing);
    if (name == "rafter") return plain(v.rafterSpacing);
    if (name == "P") return plain(v.pitch);
    if (name == "skids") return std::to_string(f.skids.count);
    if (name == "joists") return std::to_string(f.joists.count);
    if (name == "joistSpacing") return f.joistSpacing;
    if (name == "rims") return std::to_string(f.rims.count);
    if (name == "rimLengths") return f.rimLengths;
    if (name == "precut") return f.studs.length;
    // Takes typicalCount, not count, because the step prints this number beside the one precut
    // length, and studs outside the typical ones would not belong in it.
    if (name == "precutCount") return std::to_string(f.studs.typicalCount);
    // wallStuds is indexed front, back, left, right. Counts of 9 and 9 print "9 studs each"; 6 and
    // 9 print "6 studs (front) and 9 (back)".
    if (name == "studsFB") return wallPair(f.wallStuds[0], f.wallStuds[1], "front", "back");
    if (name == "studsLR") return wallPair(f.wallStuds[2], f.wallStuds[3], "left", "right");
    if (name == "headers") return headersText(f);
    if (name == "kings") return std::to_string(f.kings.count);
    if (name == "jacks") return std::to_string(f.jacks.count);
    if (name == "cripples") return std::to_string(f.cripples.count);
    if (name == "pairs") return std::to_string(f.rafterPairs);
    // On a gambrel the texts use this count for the lower rafters alone; the upper ones have their
    // own figures and the name {upperRafters}.
    if (name == "rafters") return std::to_string(f.rafters.count);
    if (name == "gableStuds") return std::to_string(f.gableStuds.count);
    if (name == "gussets") return std::to_string(f.gussets.count);
    if (name == "ties") return std::to_string(f.ties.count);
    if (name == "lookouts") return std::to_string(f.lookouts.count);
    if (name == "upperRafters") return std::to_string(f.upperRafters.count);
    if (name == "kneeTies") return std::to_string(f.kneeTies.count);
    if (name == "lowerP") return plain(v.gambrel.lowerPitch);
    if (name == "upperP") return plain(v.gambrel.upperPitch);
    // Distance from a side wall in to the knee: half the width times the break fraction. A shed 12
    // wide with a fraction of 0.5 gives 12 / 2 * 0.5 = 3.
    if (name == "knee") return oneDecimal(v.width / 2 * v.gambrel.breakFraction);
    // These names are answered whatever the foundation is. What keeps a pier depth off a slab plan
    // is the condition on the text, such as onPiers, which filledTexts tests before it fills
    // anything. A new text that uses one of these names needs the matching condition.
    const FoundationFigures& ground = f.foundation;
    if (name == "supports") return std::to_string(ground.supports);
    if (name == "supportsPerSkid") return std::to_string(ground.supportsPerSkid);
    if (name == "supportSpacing") return ground.supportSpacing;
    if (name == "blockSize") return ground.blockSize;
    if (name == "pierForm") return ground.pierForm;
    if (name == "pierDepth") return ground.pierDepth;
    if (name == "padDepth") return ground.padDepth;
    if (name == "padOverhang") return ground.padOverhang;
    if (name == "padWidth") return ground.padWidth;
    if (name == "padLength") return ground.padLength;
    if (name == "slabThickness") return ground.slabThickness;
    // Pitch is rise per 12 of run, so the angle is the arctangent of pitch / 12, turned from
    // radians into degrees. A pitch of 12 gives 45 degrees, and a pitch of 6 gives about 26.6.
    if (name == "angle") return oneDecimal(std::atan(v.pitch / 12) * 180 / std::numbers::pi);
    // Rounded only when printed.
    const double run = f.rafterRunFt, rise = run * f.rafterSlope;
    if (name == "run") return oneDecimal(run);
    if (name == "rise") return oneDecimal(rise);
    // The sloping side of the triangle made by run and rise: a run of 6 at slope 0.5 rises 3 and
    // measures about 6.7. The note calls it theoretical because the length to cut is a separate
    // figure, {rafterLength}.
    if (name == "length") return oneDecimal(std::hypot(run, rise));
    // Multiplies by the depth, not the width, because a single slope climbs from the front wall to
    // the back wall. At slope 0.25 over a depth of 10, the back wall stands 2.5 higher.
    if (name == "highRise") return oneDecimal(f.rafterSlope * v.depth);
    if (name == "type") return capitalized(v.roofType);
    if (name == "eave") return plain(v.eaveOverhang);
    if (name == "rake") return plain(v.rakeOverhang);
    // Nothing, as opposed to an empty string, tells fillPlaceholders that the name is unknown and
    // that the braces should stay in the text.
    return std::nullopt;
}

} // namespace

// Answers from the framing figures and the design's values alone, so the same condition gives the
// same answer in every table. The switch has no default, which lets compilers that check enum
// switches warn about a condition added without a case.
bool textApplies(TextWhen when, const PlanValues& v) {
    const PlanFraming& f = v.framing;
    switch (when) {
    case always:
        return true;
    // Means any roof that is not a single slope, so it holds for a gambrel as well. Use twoSlopes
    // for texts that fit just the plain pair of slopes.
    case gable:
        return !f.singleSlope;
    case twoSlopes:
        return !f.singleSlope && !f.gambrel;
    case gambrel:
        return f.gambrel;
    case onePitch:
        return !f.gambrel;
    case singleSlope:
        return f.singleSlope;
    // Judged by the header figures, not by counting doors and windows. That guarantees {headers}
    // has something to print wherever this condition holds.
    case openings:
        return !f.headers.empty();
    case noOpenings:
        return f.headers.empty();
    // Sills decide between the two wordings: with 4 cripples and 1 sill the text mentions window
    // sills, with 4 cripples and no sill it speaks of headers alone.
    case sillCripples:
        return f.cripples.count > 0 && f.sills.count > 0;
    case headerCripples:
        return f.cripples.count > 0 && f.sills.count == 0;
    case ties:
        return !f.singleSlope && f.ties.count > 0;
    case lookouts:
        return !f.singleSlope && f.lookouts.count > 0;
    // A square shed counts as width-longer. A 10 by 10 design passes here and fails depthLonger,
    // so exactly one of each pair of texts prints.
    case widthLonger:
        return v.width >= v.depth;
    case depthLonger:
        return v.depth > v.width;
    case onSkids:
        return f.foundation.kind == FoundationKind::skids;
    case onBlocks:
        return f.foundation.kind == FoundationKind::blocks;
    case onPiers:
        return f.foundation.kind == FoundationKind::piers;
    case onGravelPad:
        return f.foundation.kind == FoundationKind::gravelPad;
    case onSlab:
        return f.foundation.kind == FoundationKind::slab;
    // The exact opposite of onSlab: skids, blocks, piers and a gravel pad all carry a framed
    // floor. A new foundation kind would count as framed until it is excluded here.
    case framedFloor:
        return f.foundation.kind != FoundationKind::slab;
    case slidingDoor:
        return v.slidingDoors > 0;
    case noSlidingDoor:
        return v.slidingDoors == 0;
    }
    // Reached when `when` holds a value that no case names; the text is then printed, not dropped.
    return true;
}

// The roof is asked before the foundation, so a single-slope shed on a slab gets the single-slope
// title if the phase has both. A phase without the special title falls through to the next choice.
// The result is a view, not a copy, so the phase's text has to outlive it.
std::string_view phaseTitle(const BuildPhase& phase, const PlanValues& values) {
    if (values.framing.singleSlope && !phase.singleSlopeTitle.empty()) return phase.singleSlopeTitle;
    if (textApplies(onSlab, values) && !phase.slabTitle.empty()) return phase.slabTitle;
    return phase.title;
}

// Follows the same flag that splits RIDGE_DETAIL_NOTES, so the heading and the notes beneath it
// agree.
std::string_view ridgeDetailHeading(const PlanValues& values) {
    return values.framing.singleSlope ? "High Wall Detail" : "Ridge / Peak Detail";
}

// Copies the text in one pass from left to right. In "Cut {rafters} rafters" the braces stand at 4
// and 12: "Cut " is copied, the count is appended, and the scan goes on at 13. Inserted values are
// not scanned again, so a brace inside a value is printed as it is.
std::string fillPlaceholders(std::string_view text, const PlanValues& values) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // Without an opening brace, `close` takes the same npos, so the single test below ends the
        // loop whether the opening or the closing brace is missing.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        if (auto value = placeholderValue(text.substr(open + 1, close - open - 1), values)) {
            out.append(*value);
            at = close + 1;
        } else {
            // Gives out just the brace and resumes right after it, not after the closing one. In
            // "{a {W}" the first name read is "a {W", which is unknown, and the second look still
            // finds {W} and fills it. Moving on by at least one character also makes sure the loop
            // ends.
            out.push_back('{');
            at = open + 1;
        }
    }
    // Adds what follows the last filled placeholder, or the whole text if it had none. When the
    // text ended with a placeholder, `at` equals its size, which substr accepts and answers with
    // an empty piece.
    out.append(text.substr(at));
    return out;
}

// Keeps the order of the table and drops what does not apply, so the result can be shorter than
// the table or empty. A line's position in it therefore says nothing about its position in the
// table. For a shed 10 wide and 12 deep on a slab, a step marked depthLonger and framedFloor
// passes the first test, fails the second and is left out.
std::vector<std::string> filledTexts(const std::vector<PlanText>& texts, const PlanValues& values) {
    std::vector<std::string> filled;
    filled.reserve(texts.size());
    for (const PlanText& text : texts)
        if (textApplies(text.when, values) && textApplies(text.also, values))
            filled.push_back(fillPlaceholders(text.text, values));
    return filled;
}

} // namespace tc
