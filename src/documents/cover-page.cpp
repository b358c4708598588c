/*
 * Composes the cover: a title and size line, the "iso" view, and a two-column table of
 * specifications under it. Dimensions, spacings, pitch and roof type are taken from the
 * PlanValues, while the siding, door and window rows read the design itself. The small helpers
 * turn numbers into text with their units, so the subtitle and the table write sizes alike.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

#include "json-text.h"

#include <string_view>
#include <utility>

namespace tc {

namespace {

// How the siding keys of the design read on the cover; any other text is printed as it is.
std::string sidingName(const ShedConfig& design) {
    const std::string siding = textOr(design, "SIDING", "T1-11");
    const std::pair<std::string_view, std::string_view> names[] = {
        {"t1-11", "T1-11 Wood"}, {"lp_smartside", "LP SmartSide"}, {"cedar", "Cedar"}, {"vinyl", "Vinyl"},
        {"metal", "Metal"},
    };
    // The match is exact, case included: "cedar" prints as "Cedar", while "CEDAR" matches no key
    // and falls through to the return below.
    for (const auto& [key, name] : names)
        if (siding == key) return std::string(name);
    return siding;
}

std::string feet(double value) {
    std::string text = plainNumberText(value);
    text.push_back('\'');
    return text;
}

std::string onCentre(double spacing) {
    std::string text = plainNumberText(spacing);
    text.append("\" O.C.");
    return text;
}

} // namespace

PlanPage coverPage(const ShedConfig& design, const PlanValues& v) {
    PlanPage page;
    page.title = v.name;
    page.subtitle = feet(v.width);
    page.subtitle.append(" × ");
    page.subtitle.append(feet(v.depth));
    page.subtitle.append(" × ");
    page.subtitle.append(feet(v.wallHeight));
    page.subtitle.append(" framing plan");

    PageWriter w(page.body);
    w.image("iso", PLAN_LEFT, 80, 540, 324);
    w.text("Project Specs", PLAN_LEFT, 428, FontFace::bold, 11, PLAN_BODY);

    std::string footprint = feet(v.width);
    footprint.append(" × ");
    footprint.append(feet(v.depth));
    // Written with no decimals, so a 10 by 16 footprint reads "160 ft²".
    std::string area = plainFixedText(v.width * v.depth, 0);
    area.append(" ft²");
    // A gambrel has two pitches, its lower and its upper slopes'.
    std::string pitch = v.framing.gambrel ? plainNumberText(v.gambrel.lowerPitch) + "/12 and " +
                                                plainNumberText(v.gambrel.upperPitch) + "/12"
                                          : plainNumberText(v.pitch) + "/12";
    // footprint, area and pitch are moved into the table, so they must not be read after it is
    // built. The order here is the order on the page.
    const std::pair<std::string_view, std::string> rows[] = {
        {"Footprint", std::move(footprint)},
        {"Wall Height", feet(v.wallHeight)},
        {"Square Footage", std::move(area)},
        {"Roof Type", capitalized(v.roofType)},
        {"Roof Pitch", std::move(pitch)},
        {"Stud Spacing", onCentre(v.studSpacing)},
        {"Rafter Spacing", onCentre(v.rafterSpacing)},
        {"Siding", sidingName(design)},
        {"Doors", std::to_string(listAt(design, "DOORS").size())},
        {"Windows", std::to_string(listAt(design, "WINDOWS").size())},
    };
    // Ten rows 14 points apart put the last baseline at 442 + 9 × 14 = 568; another row moves the
    // end down by 14.
    double y = 442;
    for (const auto& [label, value] : rows) {
        w.text(std::string(label), PLAN_LEFT, y, FontFace::regular, 10, PLAN_MUTED);
        w.text(value, 166, y, FontFace::regular, 10, PLAN_BODY);
        y += 14;
    }
    return page;
}

} // namespace tc
