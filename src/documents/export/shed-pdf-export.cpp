/*
 * The build functions make a PDF in memory; the export functions put one on disk. A build takes
 * the date first, computes what framing and estimate it needs and composes the pages. Views are
 * rendered only after that, because the composed boxes decide the size and aspect of their images.
 * An error ends a build without bytes, while warnings travel beside them. An export touches its
 * path only once the PDF exists, so a failed build leaves an older file there as it was.
 */
#include "shed-pdf-export.h"

#include "build-plan.h"
#include "elevation-pages.h"
#include "file-replacement.h"
#include "haru-text-measure.h"
#include "pdf-writer.h"
#include "plan-capture-images.h"
#include "plan-date.h"
#include "plan-values.h"

#include <ctime>
#include <exception>
#include <optional>
#include <utility>

namespace tc {

namespace {

// The estimate is total by contract; this guards the document against it failing anyway (out of
// memory on an absurd design), which costs only page 8.
std::optional<MaterialsEstimate> estimateOrNothing(const FramingResult& framed, const ShedConfig& design,
                                                   const PriceCatalog& prices = PRICE_CATALOG) {
    try {
        return estimateMaterials(framed.members, design, prices);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Keeps several warnings on one line: a second one gives "first; second".
void addWarning(std::string& warnings, std::string_view warning) {
    if (!warnings.empty()) warnings.append("; ");
    warnings.append(warning);
}

// The document's bytes with the date's warning, if any, carried into `pdf`.
void writeDocument(BuildPlanPdf& pdf, const PlanDocument& document, const PlanImages& images,
                   const PlanDate& date) {
    PdfMetadata metadata;
    // A fixed date also becomes the file's creation time. The clock would make two exports of one
    // design differ.
    metadata.created = date.fixed ? *date.fixed : std::time(nullptr);
    PdfBytes written = writePlanPdf(document, images, metadata);
    // Sets bytes and error only; pdf.warning stays as the caller filled it.
    pdf.bytes = std::move(written.bytes);
    pdf.error = std::move(written.error);
}

// The views `document` places, each framed for its box, or why they could not be drawn.
CaptureImages renderViews(OffscreenRenderer& renderer, const PlanDocument& document,
                          const FramingResult& framed, const ShedConfig& design, const ViewState& view,
                          QSize viewPixels) {
    // isEmpty() is true as soon as one side is zero or negative. Checking here keeps such a size
    // out of planShots' scale, and the renderer keeps its model.
    if (viewPixels.isEmpty()) return {{}, "cannot render the views: the 3D view has no size"};
    // The model must be set before any shot is rendered. The outline is cleared because a caller's
    // renderer may still hold one from earlier use, which would show in the plan.
    renderer.setModel(framed, design);
    renderer.setSelectionOutline(std::nullopt);
    const std::vector<PlanCapture> captures = planCaptures(readPlanValues(design), view);
    return renderPlanCaptures(renderer, planShots(document, captures, framed, design, viewPixels));
}

} // namespace

BuildPlanPdf buildShedPdf(OffscreenRenderer& renderer, const ShedConfig& design, const ViewState& view,
                          QSize viewPixels, const PriceCatalog& prices) {
    BuildPlanPdf pdf;
    const PlanDate date = planDate();
    if (!date.warning.empty()) addWarning(pdf.warning, date.warning);
    const FramingResult framed = generateShed(design);
    const std::optional<MaterialsEstimate> estimate = estimateOrNothing(framed, design, prices);
    // A missing estimate is passed on as nullopt, so the pages are still composed.
    const PlanDocument document = composeBuildPlan(design, estimate, date.text, haruTextMeasure());
    CaptureImages captures = renderViews(renderer, document, framed, design, view, viewPixels);
    // Views are essential here: one that fails ends the build, with the date's warning kept beside
    // the error.
    if (!captures.error.empty()) {
        pdf.error = std::move(captures.error);
        return pdf;
    }
    // Added only after the views succeeded, since it describes a document that is really made.
    if (!estimate) addWarning(pdf.warning, "the materials list could not be computed");
    writeDocument(pdf, document, captures.images, date);
    return pdf;
}

// The reverse of buildShedPdf in what it tolerates: the estimate is required, the views are
// optional.
BuildPlanPdf buildPricedPlanPdf(OffscreenRenderer* renderer, const ShedConfig& design, QSize viewPixels) {
    BuildPlanPdf pdf;
    const PlanDate date = planDate();
    if (!date.warning.empty()) addWarning(pdf.warning, date.warning);
    const FramingResult framed = generateShed(design);
    const std::optional<MaterialsEstimate> estimate = estimateOrNothing(framed, design);
    // Returns before composing, which dereferences the estimate, and before time is spent on
    // rendering.
    if (!estimate) {
        pdf.error = "the materials list could not be computed";
        return pdf;
    }
    // The framing drawn as vectors: the walls' elevations, then the floor and roof framing plans.
    std::vector<PlanPage> drawings = elevationPlanPages(design);
    for (PlanPage& page : framingPlanPages(design)) drawings.push_back(std::move(page));
    const PlanDocument document =
        composePricedBuildPlan(design, *estimate, std::move(drawings), date.text, haruTextMeasure());
    CaptureImages captures;
    if (renderer) captures = renderViews(*renderer, document, framed, design, ViewState{}, viewPixels);
    if (!renderer || !captures.error.empty()) {
        // With a renderer the warning is the rendering error itself. The images finished before
        // the failure are dropped, so every view becomes a grey box instead of some being drawn
        // and some not.
        addWarning(pdf.warning, renderer ? captures.error : "the views were not drawn: no OpenGL display");
        captures.images.clear();
    }
    writeDocument(pdf, document, captures.images, date);
    return pdf;
}

BuildPlanPdf buildMaterialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) {
    BuildPlanPdf pdf;
    const PlanDate date = planDate();
    if (!date.warning.empty()) addWarning(pdf.warning, date.warning);
    std::optional<MaterialsEstimate> estimate;
    // Estimates from the given members, not from framing generated here, so the design supplies
    // only the context for them.
    try {
        estimate = estimateMaterials(members, design);
    } catch (const std::exception&) {
        pdf.error = "the materials list could not be computed";
        return pdf;
    }
    // The empty image set means that a picture placed by this document would print as a grey box.
    writeDocument(pdf, composeMaterialsDocument(design, *estimate, date.text, haruTextMeasure()), {}, date);
    return pdf;
}

BuildPlanResult exportLabelsPdf(const ShedConfig& design, const std::string& path) {
    BuildPlanPdf pdf;
    PlanDate date = planDate();
    const PlanDocument labels =
        composeLabelsDocument(cutListOf(generateShedPieces(design)), haruTextMeasure());
    // A design without pieces is reported as an error before anything is written, so no empty file
    // appears at the path.
    if (labels.pages.empty()) return {"the design has no pieces to label", {}};
    writeDocument(pdf, labels, {}, date);
    if (!pdf.error.empty()) return {std::move(pdf.error), {}};
    // The date's warning goes straight into the result; pdf.warning is not used on this path.
    return {writeFileReplacing(path, pdf.bytes), std::move(date.warning)};
}

BuildPlanResult exportShedPdf(OffscreenRenderer& renderer, const ShedConfig& design, const ViewState& view,
                              QSize viewPixels, const std::string& path) {
    BuildPlanPdf pdf = buildShedPdf(renderer, design, view, viewPixels);
    if (!pdf.error.empty()) return {std::move(pdf.error), std::move(pdf.warning)};
    return {writeFileReplacing(path, pdf.bytes), std::move(pdf.warning)};
}

BuildPlanResult exportShedPdf(const ShedConfig& design, const ViewState& view, QSize viewPixels,
                              const std::string& path) {
    // The constructor reports a missing OpenGL through error(), so it must be asked before the
    // renderer is used.
    OffscreenRenderer renderer(PLAN_TEXTURE_SEED);
    if (!renderer.error().empty()) {
        std::string error = "cannot render the views: ";
        error.append(renderer.error());
        return {std::move(error), {}};
    }
    return exportShedPdf(renderer, design, view, viewPixels, path);
}

BuildPlanResult exportCompletePlan(const ShedConfig& design, QSize viewPixels, const std::string& path) {
    OffscreenRenderer renderer(PLAN_TEXTURE_SEED);
    // A renderer that failed to start is passed as null, which turns the failure into a warning
    // and still gives a document.
    BuildPlanPdf pdf = buildPricedPlanPdf(renderer.error().empty() ? &renderer : nullptr, design, viewPixels);
    if (!pdf.error.empty()) return {std::move(pdf.error), std::move(pdf.warning)};
    return {writeFileReplacing(path, pdf.bytes), std::move(pdf.warning)};
}

} // namespace tc
