/*
 * Builds the single page that sets the framing's checks against the assumed loads. From top to
 * bottom it writes the loads, a table with one line per member group, the fixes and the
 * disclaimer, with y carrying the height from one part to the next. The table condenses the checks
 * to the worst of each group, while the fixes are gathered from the full list.
 */
#include "structure-page.h"

#include "check-texts.h"
#include "plan-page-frame.h"
#include "text-wrapping.h"

#include "json-text.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double SIZE_X = 214, SPAN_X = 284, SHARE_X = 420, VERDICT_X = 526;
constexpr double CHECKS_BOTTOM = 732;

PageColour verdictColour(Verdict verdict) {
    // A pass keeps the ordinary text colour, so only warnings and failures stand out.
    switch (verdict) {
    case Verdict::pass:
        return PLAN_BODY;
    case Verdict::warning:
        return PageColour{200, 120, 0};
    case Verdict::fail:
        return PageColour{200, 30, 40};
    }
    return PLAN_BODY;
}

// The checks by member group: each group once, where it first comes, as its worst check (the
// headers of many openings are one group), with how many checks it holds.
struct GroupLine {
    const MemberCheck* worst;
    int count;
};

// The lines point into checks, so the list passed in must outlive the result; never pass a
// temporary whose lines are used later.
std::vector<GroupLine> groupLines(const std::vector<MemberCheck>& checks) {
    std::vector<GroupLine> lines;
    for (const MemberCheck& c : checks) {
        // A search in the lines so far keeps the groups in order of first appearance.
        auto same = std::find_if(lines.begin(), lines.end(),
                                 [&](const GroupLine& l) { return l.worst->member == c.member; });
        if (same == lines.end()) {
            lines.push_back({&c, 1});
            continue;
        }
        ++same->count;
        // Three checks of one member at 0.6, 0.9 and 0.7 give one line with count 3 that shows the
        // 0.9. On a tie the earlier check stays.
        if (c.ratio > same->worst->ratio) same->worst = &c;
    }
    return lines;
}

} // namespace

PlanPage structurePage(const ShedConfig& design, const StructureLoads& loads, const TextMeasure& measure) {
    PlanPage page{"Structure", "Will it stand? The framing against its loads", {}};
    PageWriter w(page.body);
    double y = 80;
    for (const std::string& line : wrapText("Loads assumed: " + loadsSummary(loads) + ".",
                                            PLAN_RIGHT - PLAN_LEFT, FontFace::regular, 10, measure)) {
        w.text(line, PLAN_LEFT, y, FontFace::regular, 10, PLAN_BODY);
        y += 13;
    }
    y += 10;
    const std::pair<const char*, double> headings[] = {{"Member", PLAN_LEFT},
                                                       {"Size", SIZE_X},
                                                       {"Span", SPAN_X},
                                                       {"Share of its limit", SHARE_X},
                                                       {"Verdict", VERDICT_X}};
    for (const auto& [heading, x] : headings) w.text(heading, x, y, FontFace::bold, 10, PLAN_BODY);
    w.line(PLAN_LEFT, y + 6, PLAN_RIGHT, y + 6, PLAN_MUTED);
    y += 20;
    // Kept in a variable because the group lines point into it and the fixes are read from it
    // again below.
    const std::vector<MemberCheck> checks = checkStructure(design, loads);
    std::vector<std::string> fixes;
    for (const GroupLine& g : groupLines(checks)) {
        const MemberCheck& c = *g.worst;
        std::string title =
            g.count > 1 ? "Headers (most loaded of " + std::to_string(g.count) + ")" : checkTitle(c, design);
        std::string size = c.size;
        // Rounds to a tenth of an inch: 15.96 prints as 16, and 19.2 stays 19.2.
        if (c.spacingIn) size += " @ " + jsNumberText(std::round(*c.spacingIn * 10) / 10) + "\"";
        w.text(fitText(title, SIZE_X - PLAN_LEFT - 6, FontFace::regular, 10, measure), PLAN_LEFT, y,
               FontFace::regular, 10, PLAN_BODY);
        w.text(size, SIZE_X, y, FontFace::regular, 10, PLAN_BODY);
        w.text(checkSpanText(c), SPAN_X, y, FontFace::regular, 10, PLAN_BODY);
        w.text(checkShareText(c), SHARE_X, y, FontFace::regular, 10, PLAN_BODY);
        w.text(verdictLabel(c.verdict), VERDICT_X, y, FontFace::bold, 10, verdictColour(c.verdict));
        y += 16;
    }
    // Goes through the checks rather than the groups, so a header that is not the worst of its
    // group still gets its own fix listed.
    for (const MemberCheck& c : checks)
        if (c.fix) fixes.push_back(checkTitle(c, design) + ": " + c.fix->text + ".");
    y += 10;
    if (!fixes.empty()) {
        w.text("To pass", PLAN_LEFT, y, FontFace::bold, 10, PLAN_ACCENT);
        y += 14;
        for (const std::string& fix : fixes) {
            // The list ends once y is past 692 (732 - 40), which keeps space below it for the
            // disclaimer; fixes after that point are not printed.
            if (y > CHECKS_BOTTOM - 40) break;
            w.text(fitText(fix, PLAN_RIGHT - PLAN_LEFT, FontFace::regular, 10, measure), PLAN_LEFT, y,
                   FontFace::regular, 10, PLAN_BODY);
            y += 13;
        }
        y += 10;
    }
    // The disclaimer follows whatever came before, so its height depends on the number of groups
    // and fixes.
    for (const std::string& line :
         wrapText(structureDisclaimer(), PLAN_RIGHT - PLAN_LEFT, FontFace::regular, 9, measure)) {
        w.text(line, PLAN_LEFT, y, FontFace::regular, 9, PLAN_MUTED);
        y += 12;
    }
    return page;
}

} // namespace tc
