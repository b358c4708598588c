// The build plan export: fourteen views of the design rendered offscreen, the seventeen pages
// composed around them, the PDF written under the name the user chose. One call on the interface
// thread; the live 3D view and its view state are not touched, since the views are drawn by an
// offscreen renderer of their own.
#pragma once

#include "offscreen-renderer.h"
#include "price-catalog.h"
#include "shed-templates.h"
#include "view-state.h"

#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

namespace tc {

// The seed of the plan's wood grain and ground lettering: a renderer made with it draws the same
// views of the same design every time, so that with a fixed date the document is byte-identical.
inline constexpr std::uint64_t PLAN_TEXTURE_SEED = 20261215;

struct BuildPlanPdf {
    std::string bytes;   // the PDF; empty on failure
    std::string error;   // one line, when bytes is empty
    std::string warning; // one line worth showing the user although the document was made; or ""
};

struct BuildPlanResult {
    std::string error;   // "" when the file was written, otherwise one line for the user
    std::string warning; // as BuildPlanPdf::warning
    bool ok() const { return error.empty(); }
};

// The build plan of `design` as PDF bytes. `view` is the 3D view's state: its group switches and
// colour scheme are those of the five whole-shed views (its mode and camera do not matter);
// `viewPixels` the 3D view's size in pixels, the size of every view. The materials list comes from
// the design's own framing; should the estimate fail, page 8 says so and the rest is produced
// (with a warning). Fails, with a message, when the views cannot be rendered (no OpenGL), the
// size is empty, or libharu fails. `renderer`'s model becomes the design's. The takeoff is priced
// at `prices`.
BuildPlanPdf buildShedPdf(OffscreenRenderer& renderer, const ShedConfig& design, const ViewState& view,
                          QSize viewPixels, const PriceCatalog& prices = PRICE_CATALOG);

// The build plan with its priced takeoff, as the design service hands it out: the views drawn by
// `renderer` at `viewPixels` with every layer group on, or, without a renderer or when the views
// cannot be drawn, grey boxes in their place (with a warning). Fails only when the estimate or
// libharu fails.
BuildPlanPdf buildPricedPlanPdf(OffscreenRenderer* renderer, const ShedConfig& design, QSize viewPixels);

// The materials document: the takeoff of `members` (a client's member list) for `design`, priced.
// Needs no renderer.
BuildPlanPdf buildMaterialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design);

// The labels of the design's cut list, a sticker per piece on 30-up sheets, written to `path`
// all or nothing; "cannot write {path}: {reason}" when the file cannot be written.
BuildPlanResult exportLabelsPdf(const ShedConfig& design, const std::string& path);

// buildShedPdf, then the bytes written to `path` all or nothing (writeFileReplacing): a file that
// cannot be written gives the error "cannot write {path}: {reason}" and leaves the name as it was.
BuildPlanResult exportShedPdf(OffscreenRenderer& renderer, const ShedConfig& design, const ViewState& view,
                              QSize viewPixels, const std::string& path);

// The same with an offscreen renderer (PLAN_TEXTURE_SEED) made for this export and released after
// it; needs a QGuiApplication on a platform with OpenGL, as the window has.
BuildPlanResult exportShedPdf(const ShedConfig& design, const ViewState& view, QSize viewPixels,
                              const std::string& path);

// The complete plan (buildPricedPlanPdf) made here, offline, with an offscreen renderer of its own,
// and written to `path` all or nothing. Without OpenGL the views are grey boxes and the result
// carries the warning; a file that cannot be written gives "cannot write {path}: {reason}".
BuildPlanResult exportCompletePlan(const ShedConfig& design, QSize viewPixels, const std::string& path);

} // namespace tc
