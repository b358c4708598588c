#include "elevation-pages.h"

#include "framing-plans.h"
#include "plan-page-frame.h"

#include <algorithm>
#include <cstdio>

namespace tc {

namespace {

// The landscape area the drawing is fitted into, in points, and where the table starts.
// A short marks table leaves the drawing more height.
constexpr double AREA_TOP = 96, AREA_MIN_HEIGHT = 360, AREA_MAX_HEIGHT = 440;
constexpr double AREA_WIDTH = PLAN_RIGHT - PLAN_LEFT;
constexpr double TABLE_GAP = 40;     // from the drawing area to the table's head, the scale note between
constexpr double TABLE_BOTTOM = 712; // the footer begins below
constexpr double ROW = 12;

// Architectural scales, largest first: points on paper per inch of shed.
struct Scale {
    double pointsPerInch;
    const char* text;
};
constexpr Scale SCALES[] = {
    {6, "1\" = 1'-0\" (1:12)"},      {4.5, "3/4\" = 1'-0\" (1:16)"}, {3, "1/2\" = 1'-0\" (1:24)"},
    {2.25, "3/8\" = 1'-0\" (1:32)"}, {1.5, "1/4\" = 1'-0\" (1:48)"}, {1.125, "3/16\" = 1'-0\" (1:64)"},
    {0.75, "1/8\" = 1'-0\" (1:96)"},
};

PageColour colourOf(ElevationKind kind) {
    const ElevationColour c = elevationColourOf(kind);
    return {c.r, c.g, c.b};
}

TextAlign alignOf(ElevationAnchor a) {
    return a == ElevationAnchor::left    ? TextAlign::left
           : a == ElevationAnchor::right ? TextAlign::right
                                         : TextAlign::centre;
}

// The drawing area's height: what the marks table leaves, within the limits.
double areaHeightFor(const ElevationDrawing& drawing) {
    const double table = TABLE_GAP + ROW * static_cast<double>(drawing.marks.size() + 1);
    return std::clamp(TABLE_BOTTOM - table - AREA_TOP, AREA_MIN_HEIGHT, AREA_MAX_HEIGHT);
}

void drawElevation(Page& page, const ElevationDrawing& drawing) {
    const double areaHeight = areaHeightFor(drawing);
    const ElevationStrokes s = strokesOf(drawing);
    const double w = s.high.x - s.low.x, h = s.high.y - s.low.y;
    if (w <= 0 || h <= 0) return;
    // The largest standard scale that fits; a drawing too big for all of them is fitted exactly.
    double scale = std::min(AREA_WIDTH / w, areaHeight / h);
    std::string scaleText;
    for (const Scale& candidate : SCALES)
        if (candidate.pointsPerInch <= scale) {
            scale = candidate.pointsPerInch;
            scaleText = candidate.text;
            break;
        }
    if (scaleText.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "1:%.0f", 72 / scale);
        scaleText = text;
    }
    const double left = PLAN_LEFT + (AREA_WIDTH - w * scale) / 2;
    const double top = AREA_TOP + (areaHeight - h * scale) / 2;
    auto px = [&](double x) { return left + (x - s.low.x) * scale; };
    auto py = [&](double y) { return top + (s.high.y - y) * scale; };

    PageWriter out(page);
    // Every line first, then every text, so a text's white patch covers whatever runs beneath.
    for (ElevationKind kind : ELEVATION_KINDS)
        for (const ElevationLine& l : s.lines)
            if (l.kind == kind) out.line(px(l.a.x), py(l.a.y), px(l.b.x), py(l.b.y), colourOf(kind));
    for (ElevationKind kind : ELEVATION_KINDS)
        for (const ElevationText& t : s.texts) {
            if (t.kind != kind) continue;
            if (t.boxed) {
                const double tw = (textWidthOf(t.text, t.height) + 0.4 * t.height) * scale;
                out.fill(px(t.at.x) - tw / 2, py(t.at.y + 1.25 * t.height), tw, 1.6 * t.height * scale,
                         {255, 255, 255});
            }
            out.text(t.text, px(t.at.x), py(t.at.y), FontFace::regular, t.height / 0.72 * scale,
                     colourOf(kind), alignOf(t.anchor));
        }
    out.text("Scale " + scaleText + " on US Letter. Lengths in inches; marks as in the cut list.", PLAN_LEFT,
             AREA_TOP + areaHeight + 18, FontFace::regular, 8, PLAN_MUTED);
}

// The marks the drawing shows, with their stock, length, cut and how many go into this view.
void drawMarksTable(Page& page, const ElevationDrawing& drawing) {
    if (drawing.marks.empty()) return;
    PageWriter out(page);
    struct Column {
        const char* head;
        double x;
        TextAlign align;
    };
    constexpr Column COLUMNS[] = {{"Mark", PLAN_LEFT, TextAlign::left},
                                  {"Size", 84, TextAlign::left},
                                  {"Length", 170, TextAlign::left},
                                  {"Cut", 240, TextAlign::left},
                                  {"Qty here", PLAN_RIGHT, TextAlign::right}};
    double y = AREA_TOP + areaHeightFor(drawing) + TABLE_GAP;
    for (const Column& c : COLUMNS) out.text(c.head, c.x, y, FontFace::bold, 9, PLAN_BODY, c.align);
    out.line(PLAN_LEFT, y + 4, PLAN_RIGHT, y + 4, PLAN_MUTED);
    for (const ElevationMark& m : drawing.marks) {
        y += ROW;
        if (y > TABLE_BOTTOM) break;
        const std::string cells[] = {m.mark, m.size, m.length, m.cut, std::to_string(m.count)};
        for (std::size_t i = 0; i < std::size(COLUMNS); ++i)
            out.text(cells[i], COLUMNS[i].x, y, FontFace::regular, 9, PLAN_BODY, COLUMNS[i].align);
    }
}

// A page with its own heading in place of the build plan's header band.
Page standalonePage(const PlanPage& body) {
    Page page;
    PageWriter out(page);
    out.text(body.title, PLAN_LEFT, 52, FontFace::bold, 18, PLAN_BODY);
    out.text(body.subtitle, PLAN_LEFT, 70, FontFace::regular, 9, PLAN_MUTED);
    out.line(PLAN_LEFT, 78, PLAN_RIGHT, 78, PLAN_MUTED);
    page.ops.insert(page.ops.end(), body.body.ops.begin(), body.body.ops.end());
    return page;
}

} // namespace

PlanPage elevationPlanPage(const ElevationDrawing& drawing) {
    PlanPage page{drawing.title, drawing.subtitle, {}};
    drawElevation(page.body, drawing);
    drawMarksTable(page.body, drawing);
    return page;
}

Page elevationPage(const ElevationDrawing& drawing) {
    return standalonePage(elevationPlanPage(drawing));
}

std::vector<PlanPage> elevationPlanPages(const ShedConfig& config) {
    std::vector<PlanPage> pages;
    for (const ElevationDrawing& drawing : framingElevations(config))
        pages.push_back(elevationPlanPage(drawing));
    return pages;
}

std::vector<PlanPage> framingPlanPages(const ShedConfig& config) {
    std::vector<PlanPage> pages;
    for (const ElevationDrawing& drawing : {floorFramingPlan(config), roofFramingPlan(config)})
        if (!drawing.outlines.empty()) pages.push_back(elevationPlanPage(drawing));
    return pages;
}

std::vector<Page> elevationPages(const ShedConfig& config) {
    std::vector<Page> pages;
    for (const PlanPage& page : elevationPlanPages(config)) pages.push_back(standalonePage(page));
    return pages;
}

} // namespace tc
