// Will it stand? Each framing member group of a design checked against the loads of where it
// stands, with the cheapest design change that makes a failing one pass. Guidance by the method
// of the published span tables, not an engineer's review: local codes govern.
#pragma once

#include "member-capacity.h"
#include "shed-templates.h"
#include "structure-loads.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tc {

enum class Verdict { pass, warning, fail };
std::string_view verdictName(Verdict verdict);

// Above this share of its allowed span a member passes with a warning.
inline constexpr double WARNING_RATIO = 0.9;

// A design change that fixes a check: set `key` to `value` (a number or a size name).
struct StructureFix {
    std::string key;
    std::variant<double, std::string> value;
    std::string text; // what the button says: "Use 2x8 rafters"
};

// The door or window a header check belongs to.
struct CheckedOpening {
    bool isDoor;
    int index; // in DOORS or WINDOWS
};

struct MemberCheck {
    std::string member;              // "floor_joists", "rafters", "rafter_ties", "headers", ...
    std::string size;                // nominal: "2x6", "(2) 2x8" for a two-ply header, "4x6"
    std::optional<double> spacingIn; // on centre; nothing for a header over one opening
    double spanFt;                   // for studs their height; for rafter tails the overhang
    double allowedSpanFt;            // the longest span the loads allow (capped at MAX_SPAN_FT)
    Limit limit;                     // what sets the allowed span
    double ratio;                    // span / allowed span (capped at MAX_RATIO)
    Verdict verdict;
    std::optional<StructureFix> fix; // only for a failing member, when some change passes
    std::optional<CheckedOpening> opening;
};

// Reported numbers stay finite: a member with no load allows any span, one with no strength
// left (a header with no depth) any ratio; both are shown at these caps.
inline constexpr double MAX_SPAN_FT = 999;
inline constexpr double MAX_RATIO = 99;

// Every check of the design, in the order floor joists, rafters, rafter ties, headers (one per
// door, then per window), skids, studs, rafter tails; a slab has no floor joists or skids to
// check, and skids on a gravel pad no span. Pure: the design is read with the framing
// engine's fallbacks, so it checks exactly what is drawn. Members the design lacks (a roof of no
// known type, no eave overhang, no rafter ties) have no check.
std::vector<MemberCheck> checkStructure(const ShedConfig& config, const StructureLoads& loads);

// A builder's name for the check: "Floor joists", "Header over door 1 (south wall)".
std::string checkTitle(const MemberCheck& check, const ShedConfig& config);

// The headline the sidebar badge shows: "Structure ✓", "1 warning", "2 warnings", "1 failing".
std::string structureBadgeText(const std::vector<MemberCheck>& checks);

// The one line under every list of checks: what was checked, and that it is no substitute for
// the local codes.
std::string structureDisclaimer();

// Keys the checks read that the framing engine ignores: how many plies a header has (2 when
// absent) and, for plain skids, the largest distance between a skid's supports, in feet (6 when
// absent); blocks and piers stand where BLOCK_SPACING and PIER_SPACING set them.
inline constexpr std::string_view HEADER_PLIES_KEY = "HEADER_PLIES";
inline constexpr std::string_view SKID_SUPPORT_SPACING_KEY = "SKID_SUPPORT_SPACING";

} // namespace tc
