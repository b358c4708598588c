/*
 * Compares two shed designs by their inputs and by what follows from them. compareDesigns
 * completes both records, derives an estimate, a cut list and a cutting plan from each, and passes
 * the pairs to one function per kind of change. Those functions keep only what differs, with A's
 * entries ahead of those only B has. Money is rounded to the cent before it is compared, so a
 * difference too small to show is not reported.
 */
#include "design-comparison.h"

#include "cutting-plan.h"
#include "opening-changes.h"
#include "parameter-changes.h"
#include "shed-materials.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

// What one design costs and how it is cut: framed once, then priced and planned.
struct Derived {
    MaterialsEstimate estimate;
    CutList cutList;
    CuttingPlan plan;

    // The order matters: the plan is made from the `cutList` member, not from a temporary, because
    // it keeps pointers into that list. The estimate comes from the framed members, the cut list
    // from the separately generated pieces.
    explicit Derived(const ShedConfig& config) {
        const FramingResult framed = generateShed(config);
        estimate = estimateMaterials(framed.members, config);
        cutList = cutListOf(generateShedPieces(config));
        plan = planCuts(cutList);
    }
    // The plan points into the cut list's marks: a copy would point into the original.
    Derived(const Derived&) = delete;
    Derived& operator=(const Derived&) = delete;
};

// Rounds to two decimals, so 12.344 becomes 12.34. The waste percentage goes through it too.
double cents(double dollars) {
    return std::round(dollars * 100) / 100;
}

// The zeros are what a side shows when it lacks the line.
struct LineFigures {
    double count = 0, cost = 0;
};

// A section's lines by label in display order: A's lines, then those only B has.
using SectionLines = std::vector<std::pair<std::string, std::pair<LineFigures, LineFigures>>>;

// Searches by label and appends when it is new, which keeps the order of first appearance that a
// map would lose. A label met twice on the same side replaces the earlier figures; they are not
// added up.
void addLine(SectionLines& lines, const std::string& label, const LineFigures& figures, bool sideB) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.first == label; });
    if (it == lines.end()) it = lines.insert(lines.end(), {label, {}});
    (sideB ? it->second.second : it->second.first) = figures;
}

void collect(const MaterialsEstimate& estimate, std::map<std::string, SectionLines>& sections,
             const std::vector<std::string>& order, bool sideB) {
    // Lumber is handled apart because its price is optional; without one the line still counts, at
    // cost 0.
    for (const auto& [label, line] : estimate.lumber)
        addLine(sections[order[0]], label, {line.count, line.pricing ? line.pricing->totalCost : 0}, sideB);
    // Position i here belongs to order[i + 1], since lumber holds order[0]. The two lists have to
    // be changed together.
    const LineMap<EstimateLine>* others[] = {&estimate.sheets, &estimate.roofing, &estimate.trim,
                                             &estimate.hardware};
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& [label, line] : *others[i])
            addLine(sections[order[i + 1]], label, {line.count, line.cost}, sideB);
}

std::vector<TakeoffChange> takeoffChanges(const MaterialsEstimate& a, const MaterialsEstimate& b) {
    const std::vector<std::string> order = {"lumber", "sheets", "roofing", "trim", "hardware"};
    std::map<std::string, SectionLines> sections;
    // A goes first so that its lines set the order and B only appends those A lacks.
    collect(a, sections, order, false);
    collect(b, sections, order, true);
    std::vector<TakeoffChange> changes;
    // Walks the fixed order, not the map, which would sort the sections by name and put hardware
    // first.
    for (const std::string& section : order)
        for (const auto& [label, figures] : sections[section]) {
            const auto& [fa, fb] = figures;
            // Costs of 10.001 and 10.004 both round to 10.00 and count as equal, while counts are
            // compared exactly.
            if (fa.count != fb.count || cents(fa.cost) != cents(fb.cost))
                changes.push_back({section, label, fa.count, fb.count, cents(fa.cost), cents(fb.cost)});
        }
    return changes;
}

std::vector<CutListChange> cutListChanges(const CutList& a, const CutList& b) {
    std::vector<CutListChange> changes;
    // A piece is identified by mark and size together. If a mark keeps its name but changes size,
    // the result is two rows: the old size with nothing in B and the new size with nothing in A.
    auto find = [](const CutList& list, const CutPiece& p) {
        return std::find_if(list.pieces.begin(), list.pieces.end(),
                            [&](const CutPiece& q) { return q.mark == p.mark && q.size == p.size; });
    };
    for (const CutPiece& p : a.pieces) {
        const auto other = find(b, p);
        if (other == b.pieces.end())
            changes.push_back({p.mark, p.size, p.count, std::nullopt, p.lengthIn, std::nullopt});
        else if (other->count != p.count || other->lengthIn != p.lengthIn)
            changes.push_back({p.mark, p.size, p.count, other->count, p.lengthIn, other->lengthIn});
    }
    // Pieces found in both lists were dealt with above, so this pass adds only those missing from
    // A.
    for (const CutPiece& p : b.pieces)
        if (find(a, p) == a.pieces.end())
            changes.push_back({p.mark, p.size, std::nullopt, p.count, std::nullopt, p.lengthIn});
    return changes;
}

std::vector<TotalChange> totalChanges(const Derived& a, const Derived& b) {
    // Values are rounded before the test below, so 100.001 against 100.004 is no change. The board
    // count is a whole number and needs no rounding.
    const TotalChange all[] = {
        {"estimate_total", cents(a.estimate.totalCost), cents(b.estimate.totalCost)},
        {"cut_list_total", cents(a.plan.totalCost), cents(b.plan.totalCost)},
        {"board_count", double(a.plan.boards.size()), double(b.plan.boards.size())},
        {"waste_pct", cents(a.plan.wastePct), cents(b.plan.wastePct)},
    };
    std::vector<TotalChange> changes;
    for (const TotalChange& total : all)
        if (total.a != total.b) changes.push_back(total);
    return changes;
}

} // namespace

std::string_view openingChangeName(OpeningChangeKind kind) {
    switch (kind) {
    case OpeningChangeKind::added:
        return "added";
    case OpeningChangeKind::removed:
        return "removed";
    case OpeningChangeKind::moved:
        return "moved";
    case OpeningChangeKind::resized:
        return "resized";
    case OpeningChangeKind::changed:
        return "changed";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return "changed";
}

DesignComparison compareDesigns(const ShedConfig& a, const ShedConfig& b) {
    // Both records are completed before anything else, so the shown parameters and the derived
    // costs come from the same values.
    const ShedConfig designA = mergeConfig(a), designB = mergeConfig(b);
    const Derived derivedA(designA), derivedB(designB);
    // The result is filled by position, so these calls must stay in the order in which
    // DesignComparison declares its members.
    return {parameterChanges(designA, designB), openingChanges(designA, designB),
            takeoffChanges(derivedA.estimate, derivedB.estimate),
            cutListChanges(derivedA.cutList, derivedB.cutList), totalChanges(derivedA, derivedB)};
}

} // namespace tc
