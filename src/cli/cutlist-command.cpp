/*
 * Turns a design into a cut list, a plan for cutting it from stock and a layout of its sheets.
 * cutlistCommand checks its own options first, then generates the pieces, groups them with
 * cutListOf and passes the list to planCuts; the helpers above it put those results into JSON, CSV
 * or the labels PDF. The files asked for with --plan-csv and --labels are written before the text
 * is returned, so a failure there throws and the command prints no result.
 */
#include "cli-output.h"
#include "commands.h"
#include "config-readers.h"
#include "cutting-plan.h"
#include "design-budget.h"
#include "file-replacement.h"
#include "json-text.h"
#include "option-values.h"
#include "price-list.h"
#include "shed-materials.h"
#include "sheet-surfaces.h"
#include "shop-floor.h"
#include "work-load.h"

#include <cmath>

#ifdef TC_WITH_RENDER
#include "build-plan.h"
#include "haru-text-measure.h"
#include "pdf-writer.h"
#endif

namespace tc::cli {

namespace {

// A kerf is a saw blade's width: anything from 0 (lengths as drawn) to a full inch.
constexpr double MAX_KERF_IN = 1;

// Each length goes out twice, as a number for programs and as inchesText for people.
Json piecesJson(const CutList& list) {
    Json pieces = Json::array();
    for (const CutPiece& p : list.pieces) {
        Json entry = {{"mark", p.mark},
                      {"layer", layerInfo(p.layer).name},
                      {"size", p.size},
                      {"length_in", p.lengthIn},
                      {"length", inchesText(p.lengthIn)},
                      {"cut", p.cut},
                      {"count", p.count},
                      {"where", p.where}};
        // Present for sheet pieces only, so a reader of the JSON must treat width_in as optional.
        if (p.sheet) entry["width_in"] = p.widthIn;
        pieces.push_back(std::move(entry));
    }
    return pieces;
}

// One stop setting per length: "stop at 85 1/2", its cuts and the boards they are on.
Json setupsJson(const CuttingPlan& plan) {
    Json setups = Json::array();
    for (const SawSetup& setup : sawSetups(plan))
        setups.push_back({{"size", setup.size},
                          {"length_in", setup.lengthIn},
                          {"stop_at", inchesText(setup.lengthIn)},
                          {"cuts", setup.cuts},
                          {"boards", boardRunsText(setup.boards)}});
    return setups;
}

// The offcuts worth keeping, by board number.
Json keptOffcutsJson(const CuttingPlan& plan) {
    Json kept = Json::array();
    for (std::size_t number : keptOffcutBoards(plan)) {
        // Board numbers count from 1 and the vector from 0: board 1 is boards[0]. A number of 0
        // would wrap around and index far outside the vector.
        const Board& board = plan.boards[number - 1];
        kept.push_back(
            {{"board", number}, {"size", board.size}, {"offcut_in", toSixteenths(board.offcutIn)}});
    }
    return kept;
}

// Puts the whole plan into one object. Sheet prices and the cost totals are rounded to cents and
// offcuts go through toSixteenths, while piece and cut lengths go out as the plan holds them.
Json planJson(const CutList& list, const CuttingPlan& plan, const PriceCatalog& prices) {
    Json boards = Json::array();
    for (const Board& b : plan.boards) {
        // Both arrays are filled in the same loop, so the mark at a position in cuts has its
        // length at the same position in cut_lengths_in. Keep them in step when changing either.
        Json cuts = Json::array(), lengths = Json::array();
        for (const BoardCut& cut : cutsOn(plan, b)) {
            cuts.push_back(markText(cut));
            lengths.push_back(cut.lengthIn);
        }
        boards.push_back({{"size", b.size},
                          {"stock_ft", b.stockFt},
                          {"cuts", std::move(cuts)},
                          {"cut_lengths_in", std::move(lengths)},
                          {"offcut_in", toSixteenths(b.offcutIn)},
                          {"price", b.price}});
    }
    Json sheets = Json::array();
    for (const SheetLine& s : plan.sheets)
        sheets.push_back(
            {{"sheet", s.key}, {"parts", s.parts}, {"sheets", s.sheets}, {"price", cents(s.price)}});
    Json spliced = Json::array();
    for (const SplicedPiece& s : plan.spliced)
        spliced.push_back({{"mark", s.mark},
                           {"length_in", s.lengthIn},
                           {"parts", s.parts},
                           {"count", s.count},
                           {"joint_every_in", s.jointEveryIn},
                           {"joints_over", s.support}});
    // These lengths carry PRICE_NOT_LISTED where the boards carry an amount, so a reader must not
    // add up this price field.
    Json unpricedLengths = Json::array();
    for (const UnpricedLength& u : plan.unpricedLengths)
        unpricedLengths.push_back({{"mark", u.mark},
                                   {"size", u.size},
                                   {"length_in", u.lengthIn},
                                   {"stock_ft", u.stockFt},
                                   {"count", u.count},
                                   {"price", PRICE_NOT_LISTED}});
    // The two percentages keep two decimals: a wastePct of 12.3456 becomes 1234.56, rounds to 1235
    // and is printed as 12.35. The lower bound on boards is worked out from the list with the
    // plan's own kerf, so that it can be compared with board_count.
    return {{"kerf_in", plan.kerfIn},
            {"pieces", piecesJson(list)},
            {"boards", std::move(boards)},
            {"sheets", std::move(sheets)},
            {"spliced", std::move(spliced)},
            {"unpriced_lengths", std::move(unpricedLengths)},
            {"setups", setupsJson(plan)},
            {"kept_offcuts", keptOffcutsJson(plan)},
            {"unpriced", plan.unpriced},
            {"board_count", plan.boards.size()},
            {"board_lower_bound", boardLowerBound(list, plan.kerfIn, prices)},
            {"waste_pct", std::round(plan.wastePct * 100) / 100},
            {"total_cost", cents(plan.totalCost)},
            {"cost_lower_bound", cents(plan.costLowerBound)},
            {"gap_pct", std::round(plan.gapPct * 100) / 100},
            {"solver", solverText(plan.solver)}};
}

// Two opposite corners in the fixed order u0, v0, u1, v1. Openings, places on the surface and
// places on the sheet all use it, so a change of order changes all three.
Json rectJson(const SheetRect& r) {
    return Json::array({toSixteenths(r.u0), toSixteenths(r.v0), toSixteenths(r.u1), toSixteenths(r.v1)});
}

// Each surface's sheets as laid out, and the sheets of each takeoff line by layout and by area.
Json sheetLayoutsJson(const std::vector<SheetLayout>& layouts, const MaterialsEstimate& takeoff) {
    Json surfaces = Json::array();
    for (const SheetLayout& layout : layouts) {
        const SheetSurface& s = layout.surface;
        Json seams = Json::array(), openings = Json::array(), pieces = Json::array();
        for (double seam : layout.seamsIn) seams.push_back(toSixteenths(seam));
        for (const SheetRect& o : s.openings) openings.push_back(rectJson(o));
        // Sheets are numbered from 1 in the output: index 0 is printed as sheet 1. Each piece has
        // two rectangles, its place on the surface and its place on the sheet it is cut from.
        for (const SheetPiece& p : layout.pieces)
            pieces.push_back({{"sheet", p.sheet + 1},
                              {"at", rectJson(p.onSurface)},
                              {"on_sheet", rectJson(p.onSheet)},
                              {"from_offcut", p.fromOffcut}});
        surfaces.push_back({{"surface", s.name},
                            {"sheet", s.sheet},
                            {"length_in", toSixteenths(s.lengthIn)},
                            {"height_in", toSixteenths(s.heightIn)},
                            {"seams_in", std::move(seams)},
                            {"openings", std::move(openings)},
                            {"sheets", layout.sheets},
                            {"pieces", std::move(pieces)}});
    }
    Json counts = Json::array();
    for (const SheetCount& c : sheetCountsOf(layouts, takeoff))
        counts.push_back(
            {{"line", c.line}, {"layout_sheets", c.layoutSheets}, {"takeoff_sheets", c.takeoffSheets}});
    return {{"surfaces", std::move(surfaces)}, {"counts", std::move(counts)}};
}

// The labels PDF: a sticker per piece. It needs the PDF writer of the full build.
void writeLabels(const std::string& path, const CutList& list) {
#ifdef TC_WITH_RENDER
    // A document without pages is refused here, before the writer runs, so no file is created or
    // replaced for a design without labels.
    const PlanDocument document = composeLabelsDocument(list, haruTextMeasure());
    if (document.pages.empty()) throw UsageError("--labels: the design has no pieces to label");
    const PdfBytes pdf = writePlanPdf(document, {}, PdfMetadata{});
    if (!pdf.error.empty()) throw UsageError("--labels: " + pdf.error);
    // writeFileReplacing reports failure by returning a text, empty on success. It is turned into
    // an exception here so that the command fails like its other errors.
    if (std::string error = writeFileReplacing(path, pdf.bytes); !error.empty())
        throw UsageError("--labels: " + error);
#else
    (void)path, (void)list;
    // Without TC_WITH_RENDER each use of --labels ends here. The casts above only keep the
    // compiler from warning about unused parameters.
    throw UsageError("--labels: PDF needs the full build (this one is core only)");
#endif
}

// Each row begins with its newline, so the text ends without one and runCommand adds the last. The
// layer name is written without csvField, so layer names must stay free of commas and quotes.
std::string csvOf(const CutList& list) {
    std::string out = "mark,layer,size,length_in,length,count,cut,where";
    for (const CutPiece& p : list.pieces) {
        std::string where;
        // Joins the places into one field: "south" and "north" become "south; north", with no
        // separator before the first.
        for (const std::string& w : p.where) where += (where.empty() ? "" : "; ") + w;
        out += "\n" + csvField(p.mark) + "," + std::string(layerInfo(p.layer).name) + "," + csvField(p.size) +
               "," + toJsonText(Json(p.lengthIn)) + "," + csvField(inchesText(p.lengthIn)) + "," +
               std::to_string(p.count) + "," + csvField(p.cut) + "," + csvField(where);
    }
    return out;
}

} // namespace

// The order matters: options are checked before the design is read, the work budget before the
// plan is computed, and files are written before the text is built.
std::string cutlistCommand(Arguments& args) {
    const std::string kerfText = args.takeOption("--kerf");
    const std::string format = args.takeOption("--format");
    if (!format.empty() && format != "json" && format != "csv")
        throw UsageError("--format: expected json or csv, got \"" + format + "\"");
    double kerf = DEFAULT_KERF_IN;
    if (!kerfText.empty()) {
        kerf = parseNumber("--kerf", kerfText);
        // Both ends are allowed: 0 and 1 pass, 1.1 throws.
        if (kerf < 0 || kerf > MAX_KERF_IN)
            throw UsageError("--kerf: expected inches from 0 to 1, got \"" + kerfText + "\"");
    }
    const std::string planCsvFile = args.takeOption("--plan-csv");
    const std::string labelsFile = args.takeOption("--labels");
    // The comparison is exact, so "labels.PDF" is refused.
    if (!labelsFile.empty() && !labelsFile.ends_with(".pdf"))
        throw UsageError("--labels: expected a .pdf file, got " + labelsFile);
    const PriceCatalog prices = readPrices(args);
    const ShedConfig config = readDesign(args);
    const std::vector<ShedPiece> pieces = generateShedPieces(config);
    const CutList list = cutListOf(pieces);
    // The load is measured on the finished cut list, and it must be checked before planCuts, the
    // step it guards.
    if (std::string refusal = workBudgetRefusal(workLoadOf(list)); !refusal.empty())
        throw UsageError(refusal);
    PlanOptions options{kerf};
    options.supportSpacingIn = nonZeroOr(config, "STUD_SPACING", options.supportSpacingIn, MAX_LENGTH_IN);
    // The options hold only a pointer, so prices must stay alive until planCuts has returned.
    options.prices = &prices;
    const CuttingPlan plan = planCuts(list, options);
    // planCsv's text gets its final newline here, since a file does not pass through runCommand,
    // which adds one to standard output.
    if (!planCsvFile.empty())
        if (std::string error = writeFileReplacing(planCsvFile, planCsv(plan) + "\n"); !error.empty())
            throw UsageError("--plan-csv: " + error);
    if (!labelsFile.empty()) writeLabels(labelsFile, list);
    // CSV holds the cut list alone, so it returns before the sheet layouts and the takeoff are
    // worked out.
    if (format == "csv") return csvOf(list);
    Json out = planJson(list, plan, prices);
    // The shed's members are generated here for the takeoff, whose sheet counts are shown beside
    // those of the layout.
    out["sheet_layouts"] = sheetLayoutsJson(sheetLayoutsOf(pieces, textOr(config, "SIDING", "")),
                                            estimateMaterials(generateShed(config).members, config, prices));
    return toJsonText(out, 2);
}

} // namespace tc::cli
