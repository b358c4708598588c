/*
 * Checks every door and window of a design against its wall, working in inches, and reports the
 * ones that don't fit. factsOf() fills in missing values, fits() applies the clearances and
 * labelOf() words the result for the dialog. The reported indices are list positions at the time
 * of the check, so removeOpenings() needs the same lists, unchanged in between.
 */
#include "openings-fit.h"

#include "json-text.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double END_CLEARANCE = 4; // in, at each wall end
constexpr double TOP_CLEARANCE = 6; // in, below the wall top or the gable line

struct OpeningFacts {
    std::string wall;
    double width, height, pct;
    double sill; // in; 0 when missing
    bool gable;
};

OpeningFacts factsOf(const Json& entry, bool isDoor) {
    return {textOr(entry, "wall", isDoor ? "south" : "east"),
            nonZeroOr(entry, "width", isDoor ? 36 : 18),
            nonZeroOr(entry, "height", isDoor ? 80 : 22),
            nonZeroOr(entry, "x_center_pct", 50),
            numberOr(entry, "sill_height", 0),
            isExactly(entry, "gable", true)};
}

bool fits(const ShedConfig& design, const OpeningFacts& o, bool isDoor) {
    bool alongWidth = o.wall == "north" || o.wall == "south";
    double L = (alongWidth ? numberOr(design, "WIDTH", 0) : numberOr(design, "DEPTH", 0)) * 12;
    double H = nonZeroOr(design, "WALL_HEIGHT", 8) * 12;
    // `p` is the opening's centre along the wall. On a 10 ft wall L is 120, so a 36 in door at 50
    // % spans 42 to 78 and fits; at 15 % its centre is 18 and its left edge 0, inside the 4 in
    // clearance.
    double w = o.width, h = o.height, p = L * o.pct / 100;
    if (p - w / 2 < END_CLEARANCE || p + w / 2 > L - END_CLEARANCE || w > L - 2 * END_CLEARANCE) return false;
    if (isDoor && h > H - TOP_CLEARANCE) return false;
    // A sill of 0 counts as 48 here. Under a 96 in wall, a 22 in window then ends at 70, below the
    // limit of 90.
    if (!isDoor && !o.gable && (o.sill != 0 ? o.sill : 48) + h > H - TOP_CLEARANCE) return false;
    if (o.gable) {
        double pitch = nonZeroOr(design, "ROOF_PITCH", 5);
        double half = L / 2;
        double rise = half * pitch / 12;
        // Sills are measured from the same base as the wall height, so `above` is the sill's
        // height over the wall top. With L = 240 and pitch 5 the rise is 50: at the centre 44 in
        // are usable, but at 25 % the room is 25 and only 19 remain, too little for a 22 in
        // window.
        double above = o.sill - H;
        double room = rise * (1 - std::abs(p - half) / half);
        if (above < 0 || above + h > room - TOP_CLEARANCE) return false;
    }
    return true;
}

std::string labelOf(const OpeningFacts& o, bool isDoor) {
    std::string label = isDoor ? jsNumberText(o.width) + "\" door on "
                               : jsNumberText(o.width) + "\"×" + jsNumberText(o.height) + "\" window on ";
    label += o.wall + " wall";
    if (o.gable) label += " (gable)";
    return label;
}

} // namespace

std::vector<OpeningMisfit> findOpeningMisfits(const ShedConfig& design) {
    std::vector<OpeningMisfit> misfits;
    for (bool isDoor : {true, false}) {
        const Json& list = listAt(design, isDoor ? "DOORS" : "WINDOWS");
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            OpeningFacts facts = factsOf(list[i], isDoor);
            if (!fits(design, facts, isDoor)) misfits.push_back({isDoor, i, labelOf(facts, isDoor)});
        }
    }
    return misfits;
}

std::string misfitDialogBody(const std::vector<OpeningMisfit>& misfits) {
    std::string body = "These openings don't fit after resizing:";
    for (const auto& m : misfits) body += "\n• " + m.label;
    return body;
}

void removeOpenings(ShedConfig& design, const std::vector<OpeningMisfit>& misfits) {
    for (bool isDoor : {true, false}) {
        const char* key = isDoor ? "DOORS" : "WINDOWS";
        if (!design.is_object() || !design.contains(key) || !design[key].is_array()) continue;
        std::vector<int> indices;
        for (const auto& m : misfits)
            if (m.isDoor == isDoor) indices.push_back(m.index);
        // Highest index first, so an erase never shifts an entry still to be removed. Taking out 1
        // before 3 would make 3 point at the entry that was 4.
        std::sort(indices.rbegin(), indices.rend());
        Json& list = design[key];
        for (int i : indices)
            if (i < static_cast<int>(list.size())) list.erase(static_cast<std::size_t>(i));
    }
}

} // namespace tc
