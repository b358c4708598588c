/*
 * Composes the page for one framing part: a top view and an isometric view side by side, with the
 * part's notes below. layoutOf turns the part into a set of texts, image keys, a note list and a
 * line step, and framingPage draws that set at fixed positions. Only the notes vary in height, so
 * they come last and run down the page.
 */
#include "build-steps.h"
#include "plan-page-frame.h"
#include "plan-pages.h"
#include "text-wrapping.h"

namespace tc {

namespace {

struct FramingLayout {
    const char* title;
    const char* subtitle;
    const char* caption;
    const char* topKey;
    const char* isoKey;
    const char* notesHeading;
    // Points at a shared note list without copying it; the list has to outlive the layout.
    const std::vector<PlanText>* notes;
    double lineStep;
};

FramingLayout layoutOf(FramingPart part) {
    switch (part) {
    case FramingPart::floor:
        return {"Floor Framing", "Skids, joists, and rim", "Top View",           "floorTop",
                "floorIso",      "Floor Framing Notes",    &FLOOR_FRAMING_NOTES, 13};
    case FramingPart::walls:
        return {"Wall Framing", "Plates, studs, headers", "Top View (plates only)", "wallsTop",
                "wallsIso",     "Wall Framing Notes",     &WALL_FRAMING_NOTES,      12};
    case FramingPart::roof:
        // Roof leaves the switch for the return below, so a value outside the enum would also get
        // the roof layout.
        break;
    }
    return {"Roof Framing", "Rafters, ridge, gable studs", "Top View",          "roofTop",
            "roofIso",      "Roof Framing Notes",          &ROOF_FRAMING_NOTES, 12};
}

} // namespace

PlanPage framingPage(FramingPart part, const PlanValues& values, const TextMeasure& measure) {
    const FramingLayout layout = layoutOf(part);
    PlanPage page{layout.title, layout.subtitle, {}};
    // A slab is the floor: there are no skids, joists or rim to frame.
    if (part == FramingPart::floor && textApplies(TextWhen::onSlab, values)) page.subtitle = "Concrete slab";
    PageWriter w(page.body);
    w.text(layout.caption, 36, 76, FontFace::regular, 10, PLAN_BODY);
    w.image(layout.topKey, 36, 80, 260, 182);
    w.text("Isometric", 316, 76, FontFace::regular, 10, PLAN_BODY);
    w.image(layout.isoKey, 316, 80, 260, 182);
    w.text(layout.notesHeading, 36, 286, FontFace::bold, 10, PLAN_BODY);
    double y = 300;
    // A note too long for the line goes on under itself, indented past the bullet.
    for (const std::string& note : filledTexts(*layout.notes, values)) {
        double x = 42;
        for (std::string& line : wrapText(note, PLAN_RIGHT - x, FontFace::regular, 9, measure)) {
            w.text(std::move(line), x, y, FontFace::regular, 9, PLAN_BODY);
            // y carries on from note to note: with a step of 12, a two-line first note sits at 300
            // and 312 and the next starts at 324.
            y += layout.lineStep;
            x = 50;
        }
    }
    return page;
}

} // namespace tc
