// `elevation`: one wall's or gable's framing elevation as SVG, DXF or (full builds) PDF.
#include "cli-output.h"
#include "commands.h"
#include "elevation-dxf.h"
#include "elevation-pages.h"
#include "elevation-svg.h"
#include "json-text.h"
#include "shed-walls.h"
#include "work-load.h"

#ifdef TC_WITH_RENDER
#include "pdf-writer.h"
#endif

#include <algorithm>
#include <cctype>

namespace tc::cli {

namespace {

// Shared by the messages for a missing and for an unknown wall, so both list the same names.
constexpr const char* WALLS_TEXT =
    "south, north, west, east (or front, back, left, right), with -gable for a gable end, or all";

// The output's format from its extension, in any case.
std::string formatOf(const std::string& path) {
    // A dot counts only after the last slash: in "out.d/plan" the last dot is at 3 and a slash
    // follows at 5, so the path has no extension.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    // "wall.PDF" gives "pdf"; "wall.txt" gives an empty string, which the caller refuses.
    return ext == "svg" || ext == "pdf" || ext == "dxf" ? ext : std::string();
}

void writeFile(const std::string& path, const std::string& bytes) {
    OutputFile file(path);
    file.write(bytes);
    file.close();
}

} // namespace

std::string elevationCommand(Arguments& args) {
    const std::string wall = args.takeOption("--wall");
    const std::string out = args.takeOption("--out");
    const ShedConfig design = readDesign(args);
    if (wall.empty()) throw UsageError(std::string("elevation needs --wall WALL: ") + WALLS_TEXT);
    const bool all = wall == "all";
    const std::optional<ElevationView> view = elevationViewNamed(wall);
    // Past this check view is set unless all is true, which is what lets the later code
    // dereference it.
    if (!all && !view) throw UsageError("--wall must be " + std::string(WALLS_TEXT) + ", not " + wall);
    if (out.empty()) throw UsageError("elevation needs --out FILE.svg, FILE.pdf or FILE.dxf");
    const std::string format = formatOf(out);
    if (format.empty()) throw UsageError("--out: expected a .svg, .pdf or .dxf file, got " + out);
    if (all && format == "svg") throw UsageError("--wall all: an SVG holds one view; use .pdf or .dxf");
    if (view && view->gable && !hasGables(design))
        throw UsageError("--wall " + wall + ": the design's roof has no gables");

    if (std::string refusal = workBudgetRefusal(design); !refusal.empty()) throw UsageError(refusal);
    // One drawing for a named wall, several views for all. SVG with all was refused above, so
    // drawings.front() is the whole SVG output.
    const std::vector<ElevationDrawing> drawings =
        all ? framingElevations(design) : std::vector<ElevationDrawing>{framingElevation(design, *view)};
    if (format == "svg") {
        writeFile(out, elevationSvg(drawings.front()));
    } else if (format == "dxf") {
        // This writer opens the path itself and returns an error text, empty on success, so it
        // does not go through writeFile.
        if (std::string error = writeElevationsDxf(drawings, out); !error.empty()) throw UsageError(error);
    } else {
#ifdef TC_WITH_RENDER
        PlanDocument document;
        // One page per drawing, in the same order as the views listed in the result.
        for (const ElevationDrawing& drawing : drawings) document.pages.push_back(elevationPage(drawing));
        const PdfBytes pdf = writePlanPdf(document, {}, PdfMetadata{});
        if (!pdf.error.empty()) throw UsageError("elevation failed: " + pdf.error);
        writeFile(out, pdf.bytes);
#else
        throw UsageError("--out: PDF needs the full build (this one is core only); use .svg or .dxf");
#endif
    }
    // Built after the file is written, so the result is returned only when the output succeeded.
    Json views = Json::array();
    for (const ElevationDrawing& drawing : drawings) {
        Json marks = Json::array();
        for (const ElevationMark& m : drawing.marks) marks.push_back(m.mark);
        views.push_back({{"title", drawing.title}, {"marks", std::move(marks)}});
    }
    return toJsonText(Json{{"out", out}, {"views", std::move(views)}}, 0);
}

} // namespace tc::cli
