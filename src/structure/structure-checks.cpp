#include "structure-checks.h"

#include "config-readers.h"
#include "framing-context.h"
#include "json-text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tc {

namespace {

// Deflection limits: span / ratio under the live load alone.
constexpr double FLOOR_DEFLECTION = 360;
constexpr double CEILING_DEFLECTION = 240; // a plaster or board ceiling hung from the rafters
constexpr double ROOF_DEFLECTION = 180;
constexpr double HEADER_DEFLECTION = 240;

// Load-duration factors: floor live load (ten years), snow (two months), roof live (a week).
constexpr double CD_FLOOR = 1.0;
constexpr double CD_SNOW = 1.15;
constexpr double CD_ROOF_LIVE = 1.25;

// Bearing-wall limits of 2x4 studs carrying a roof and ceiling only: no taller than 10 ft
// between supports, no wider than 24 in. on centre.
constexpr double STUD_MAX_HEIGHT_FT = 10;
constexpr double STUD_MAX_SPACING_IN = 24;

constexpr double DEFAULT_HEADER_PLIES = 2;
constexpr double DEFAULT_SKID_SUPPORT_FT = 6;

// The choices a fix may offer: the sizes and spacings a builder buys and lays out.
constexpr std::array<std::string_view, 5> RAFTER_SIZES = {"2x4", "2x6", "2x8", "2x10", "2x12"};
constexpr std::array<double, 3> RAFTER_SPACINGS = {24, 16, 12};
constexpr std::array<double, 4> STUD_SPACINGS = {24, 20, 16, 12};
constexpr std::array<double, 4> SKID_SUPPORT_SPACINGS = {5, 4, 3, 2};

// The loads a roof member carries per foot of its length, given the width of roof it holds up
// (ft): dead plus roof live, and dead plus snow when the snow exceeds the roof live load (a
// lighter snow is covered by the roof live load, as the span tables' 20 psf column is).
std::vector<LoadCase> roofCases(const StructureLoads& l, double widthFt) {
    std::vector<LoadCase> cases{
        {(l.roofDeadPsf + ROOF_LIVE_PSF) * widthFt, ROOF_LIVE_PSF * widthFt, CD_ROOF_LIVE}};
    if (l.groundSnowPsf > ROOF_LIVE_PSF)
        cases.push_back({(l.roofDeadPsf + l.groundSnowPsf) * widthFt, l.groundSnowPsf * widthFt, CD_SNOW});
    return cases;
}

std::vector<LoadCase> floorCases(const StructureLoads& l, double widthFt) {
    return {{(l.floorDeadPsf + l.floorLivePsf) * widthFt, l.floorLivePsf * widthFt, CD_FLOOR}};
}

// A skid carries the floor and, under a bearing wall, the roof: each alone, and both with three
// quarters of each live load (both at their full value at once is too unlikely to design for).
// Sag is a matter of each live load alone, so the combination is held to strength only.
std::vector<LoadCase> skidCases(const StructureLoads& l, double floorFt, double roofFt) {
    std::vector<LoadCase> cases = floorCases(l, floorFt);
    double floorDead = l.floorDeadPsf * floorFt, floorLive = l.floorLivePsf * floorFt;
    for (const LoadCase& roof : roofCases(l, roofFt)) {
        double roofLive = roof.livePlf, roofDead = roof.totalPlf - roofLive;
        cases.push_back({floorDead + roofDead + roofLive, roofLive, roof.cd});
        cases.push_back({floorDead + roofDead + 0.75 * (floorLive + roofLive), 0, roof.cd});
    }
    return cases;
}

Verdict verdictOf(double ratio) {
    if (ratio > 1) return Verdict::fail;
    if (ratio > WARNING_RATIO) return Verdict::warning;
    return Verdict::pass;
}

MemberCheck made(std::string member, std::string size, std::optional<double> spacingIn, double spanFt,
                 AllowedSpan allowed) {
    double allowedFt = std::min(allowed.spanFt, MAX_SPAN_FT);
    double ratio = allowedFt > 0 ? std::min(spanFt / allowedFt, MAX_RATIO) : MAX_RATIO;
    return {std::move(member), std::move(size), spacingIn,        spanFt,       allowedFt,
            allowed.limit,     ratio,           verdictOf(ratio), std::nullopt, std::nullopt};
}

Member onEdge(const StructureLoads& l, double depthIn, bool repetitive, double plies = 1) {
    return {l.species, {1.5, depthIn, plies}, repetitive};
}

// The width of roof an eave wall holds up: half the building's span across the rafters (a pair
// of rafters tied at the plate pushes half its load on each wall, wherever the ridge stands) plus
// the overhang outside it. Zero without a roof.
double eaveWallRoofWidth(const Shed& s) {
    switch (s.roofType) {
    case RoofType::gable:
    case RoofType::gambrel:
        return s.W / 2 + s.eaveOH;
    case RoofType::shed:
        return s.D / 2 + s.eaveOH;
    case RoofType::none:
        return 0;
    }
    return 0;
}

// Whether the wall carries rafters (an eave wall) rather than closing a gable or a roof's end.
bool bearsRafters(const Shed& s, Wall wall) {
    bool eastWest = wall == Wall::west || wall == Wall::east;
    return s.hasGables() ? eastWest : s.roofType == RoofType::shed && !eastWest;
}

// The roof an end wall holds up: half the way to the first rafter inside it plus the rake overhang.
double endWallRoofWidth(const Shed& s) {
    return s.roofType == RoofType::none ? 0 : s.rsp / 2 + s.rakeOH;
}

std::string rafterSizeOf(const Shed& s) {
    double depth = s.roofType == RoofType::shed ? shedRafterDepthFor(s.D) : rafterDepthFor(s.rafterSize);
    return nominalSizeFor(depth);
}

double rafterDepthOf(const Shed& s) {
    return s.roofType == RoofType::shed ? shedRafterDepthFor(s.D) : rafterDepthFor(s.rafterSize);
}

std::optional<MemberCheck> floorJoists(const Shed& s, const StructureLoads& l) {
    if (s.onSlab()) return std::nullopt;
    double span = s.W - 2 * s.skin - 2 * s.dims.joist_w;
    if (span <= 0) return std::nullopt;
    double depthIn = s.levels.joist_h * 12;
    AllowedSpan allowed =
        allowedSpan(onEdge(l, depthIn, true), Support::simple, FLOOR_DEFLECTION, floorCases(l, s.sp));
    return made("floor_joists", nominalSizeFor(depthIn), s.sp * 12, span, allowed);
}

// The horizontal run of the longest rafter piece: a gable's from the wall line to the ridge (the
// longer side when the ridge is off centre), a gambrel's lower piece to the knee or upper piece
// on to the peak, whichever is longer; a single slope's from plate to plate.
double rafterSpanOf(const Shed& s) {
    switch (s.roofType) {
    case RoofType::gable:
        return std::max(s.ridgeX, s.W - s.ridgeX);
    case RoofType::gambrel: {
        double knee = s.ridgeX * s.gambrel.breakFraction;
        return std::max(knee, s.ridgeX - knee);
    }
    case RoofType::shed:
        return s.D;
    case RoofType::none:
        return 0;
    }
    return 0;
}

// Spans are horizontal, as the tables give them.
std::optional<MemberCheck> rafters(const Shed& s, const StructureLoads& l) {
    if (s.roofType == RoofType::none) return std::nullopt;
    double span = rafterSpanOf(s);
    double ratio = l.ceilingAttached ? CEILING_DEFLECTION : ROOF_DEFLECTION;
    AllowedSpan allowed =
        allowedSpan(onEdge(l, rafterDepthOf(s), true), Support::simple, ratio, roofCases(l, s.rsp));
    return made("rafters", rafterSizeOf(s), s.rsp * 12, span, allowed);
}

std::optional<MemberCheck> rafterTails(const Shed& s, const StructureLoads& l) {
    if (s.roofType == RoofType::none || s.eaveOH <= 0) return std::nullopt;
    AllowedSpan allowed = allowedSpan(onEdge(l, rafterDepthOf(s), true), Support::cantilever, ROOF_DEFLECTION,
                                      roofCases(l, s.rsp));
    return made("rafter_tails", rafterSizeOf(s), s.rsp * 12, s.eaveOH, allowed);
}

// Whether the gable framing puts any rafter tie in: beside every second interior rafter pair
// that stands more than 2 ft inside the end walls.
bool hasRafterTies(const Shed& s) {
    double yL = s.D - s.skin - 1.5_in;
    int pair = 1;
    for (double y0 = s.skin + s.rsp; y0 <= yL - 1.5_in; y0 += s.rsp, ++pair)
        if (pair % 2 == 0 && y0 > s.wallT + 2 && y0 < s.D - s.wallT - 2) return true;
    return false;
}

// A rafter tie holds the plates together against the outward thrust of the rafter pairs; with
// the ridge at a from one wall of W and rising h above the plates, a pair carrying w per foot
// pushes out w·a·(W − a) / (2h). Ties sit beside every second pair, so each takes two pairs'
// thrust. The thrust grows with the span at a fixed pitch, so the span allowed is span / ratio.
// A gambrel truss carries its own tie across the knees and is not checked here.
std::optional<MemberCheck> rafterTies(const Shed& s, const StructureLoads& l) {
    if (s.roofType != RoofType::gable || !hasRafterTies(s)) return std::nullopt;
    double span = s.W - 2 * s.skin;
    double a = s.ridgeX, rise = s.levels.rise;
    Member tie = onEdge(l, 3.5, false);
    double worst = 0;
    for (const LoadCase& c : roofCases(l, 2 * s.rsp)) {
        double thrust = rise > 0 ? c.totalPlf * a * (s.W - a) / (2 * rise) : MAX_RATIO * 1e6;
        worst = std::max(worst, thrust / tensionCapacityLb(tie, c.cd));
    }
    double allowed = worst > 0 ? span / worst : MAX_SPAN_FT;
    return made("rafter_ties", "2x4", 2 * s.rsp * 12, span, {allowed, Limit::tension});
}

// Studs of the walls that carry rafters: each holds up its spacing's share of the roof as a
// column braced sideways by the sheathing; the taller the stud the less it carries before it
// buckles. The height allowed is the tallest that still carries the load, within the table's.
std::optional<MemberCheck> studs(const Shed& s, const StructureLoads& l) {
    double height = s.levels.stud_top - s.levels.stud_bot;
    if (height <= 0) return std::nullopt;
    Member stud = onEdge(l, 3.5, true);
    std::vector<LoadCase> cases = roofCases(l, eaveWallRoofWidth(s));
    auto carries = [&](double h) {
        for (const LoadCase& c : cases)
            if (c.totalPlf * s.sp > columnCapacityLb(stud, h, c.cd)) return false;
        return true;
    };
    double lo = 0, hi = STUD_MAX_HEIGHT_FT;
    if (carries(hi)) {
        lo = hi;
    } else {
        for (int i = 0; i < 40; ++i) (carries((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    }
    MemberCheck check = made("studs", "2x4", s.sp * 12, height, {lo, Limit::compression});
    double spacingRatio = s.sp * 12 / STUD_MAX_SPACING_IN;
    if (spacingRatio > check.ratio) {
        check.ratio = std::min(spacingRatio, MAX_RATIO);
        check.verdict = verdictOf(check.ratio);
    }
    return check;
}

// A header spans its opening between the jack studs, carrying the roof the wall above it holds up.
// It is as deep as the framing rules make it, cut off where the wall's top plate stops it.
std::vector<MemberCheck> headers(const Shed& s, const StructureLoads& l, double plies) {
    std::vector<MemberCheck> out;
    if (s.roofType == RoofType::none) return out;
    for (const auto& [wall, o] : s.allOpenings) {
        double width = o.e - o.s;
        double top = s.isGableOpening(o) ? s.levels.ridge : s.levels.stud_top;
        double depthIn = std::min(headerDepthFor(width), (top - o.zTop) * 12);
        double roofWidth =
            bearsRafters(s, wall) && !s.isGableOpening(o) ? eaveWallRoofWidth(s) : endWallRoofWidth(s);
        std::string size =
            "(" + std::to_string(static_cast<int>(plies)) + ") " + nominalSizeFor(headerDepthFor(width));
        AllowedSpan allowed{0, Limit::bending};
        if (depthIn > 0)
            allowed = allowedSpan(onEdge(l, depthIn, false, plies), Support::simple, HEADER_DEFLECTION,
                                  roofCases(l, roofWidth));
        MemberCheck check = made("headers", size, std::nullopt, width, allowed);
        check.opening = CheckedOpening{o.isDoor, o.index};
        out.push_back(std::move(check));
    }
    return out;
}

// How far apart a skid's supports may stand, and the key that sets it: the spacing of the
// blocks or piers the foundation places, or for plain skids the check's own support spacing.
struct SkidSupport {
    std::string_view key;
    double spacingFt;
};

// Nothing where no skid spans between supports: a slab has no skids, and skids bedded on a
// gravel pad bear along their whole length, so there is no span to check (a span of 0 shown as
// passing would only suggest a support spacing that does not exist).
std::optional<SkidSupport> skidSupportOf(const ShedConfig& config, const Shed& s) {
    switch (s.foundation.kind) {
    case FoundationKind::skids:
        return SkidSupport{SKID_SUPPORT_SPACING_KEY, std::max(1.0, nonZeroOr(config, SKID_SUPPORT_SPACING_KEY,
                                                                             DEFAULT_SKID_SUPPORT_FT, 1000))};
    case FoundationKind::blocks:
        return SkidSupport{"BLOCK_SPACING", s.foundation.blockSpacing};
    case FoundationKind::piers:
        return SkidSupport{"PIER_SPACING", s.foundation.pierSpacing};
    case FoundationKind::gravelPad:
    case FoundationKind::slab:
        return std::nullopt;
    }
    return std::nullopt;
}

// The longest stretch of skid between two supports: between the blocks or piers where the
// engine sets them, else supports at both ends and evenly between, no further apart than the
// support spacing.
double skidSpanOf(const Shed& s, double length, double supportFt) {
    const std::vector<double> centres = skidSupportCentres(s);
    if (centres.size() < 2) return length / std::max(1.0, std::ceil(length / supportFt - 1e-9));
    double span = 0;
    for (std::size_t i = 1; i < centres.size(); ++i) span = std::max(span, centres[i] - centres[i - 1]);
    return span;
}

// The outer skids carry their half of the floor between skids and, under an eave wall, the
// roof; inner skids a full skid spacing of floor. The worse governs.
std::optional<MemberCheck> skids(const ShedConfig& config, const Shed& s, const StructureLoads& l) {
    const std::optional<SkidSupport> support = skidSupportOf(config, s);
    double length = s.D - 2 * s.skin;
    if (!support || length <= 0) return std::nullopt;
    int count = s.W <= 8 ? 2 : s.W <= 14 ? 3 : 4;
    double spacing = (s.W - 2 * s.skin - s.dims.skid_w) / (count - 1);
    double span = skidSpanOf(s, length, support->spacingFt);
    Member skid{l.species, {5.5, 3.5}, false, true};
    bool roofOnSides = s.hasGables();
    AllowedSpan outer = allowedSpan(skid, Support::simple, FLOOR_DEFLECTION,
                                    skidCases(l, spacing / 2, roofOnSides ? eaveWallRoofWidth(s) : 0));
    AllowedSpan allowed = outer;
    if (count > 2) {
        AllowedSpan inner = allowedSpan(skid, Support::simple, FLOOR_DEFLECTION, floorCases(l, spacing));
        if (inner.spanFt < allowed.spanFt) allowed = inner;
    }
    return made("skids", "4x6", spacing * 12, span, allowed);
}

double headerPliesOf(const ShedConfig& config) {
    double plies = std::round(nonZeroOr(config, HEADER_PLIES_KEY, DEFAULT_HEADER_PLIES, 8));
    return std::max(1.0, plies);
}

std::vector<MemberCheck> optionalList(std::optional<MemberCheck> check) {
    std::vector<MemberCheck> out;
    if (check) out.push_back(std::move(*check));
    return out;
}

// A candidate fix and what it costs: the wood it adds, relative, so the cheapest is offered.
struct Candidate {
    StructureFix fix;
    double cost;
};

std::vector<Candidate> spacingCandidates(std::string_view key, double currentIn, const auto& spacings,
                                         const std::string& what) {
    std::vector<Candidate> out;
    for (double sp : spacings)
        if (sp < currentIn - 1e-9)
            out.push_back(
                {{std::string(key), sp, "Space " + what + " " + jsNumberText(sp) + "\" on centre"}, 1 / sp});
    return out;
}

std::vector<Candidate> rafterCandidates(const ShedConfig&, const Shed& s) {
    std::vector<Candidate> out;
    if (s.hasGables()) {
        double depth = rafterDepthFor(s.rafterSize);
        for (std::string_view size : RAFTER_SIZES) {
            double d = rafterDepthFor(std::string(size));
            if (d > depth + 1e-9)
                out.push_back({{"RAFTER_SIZE", std::string(size), "Use " + std::string(size) + " rafters"},
                               d / (s.rsp * 12)});
        }
    }
    for (Candidate c : spacingCandidates("RAFTER_SPACING", s.rsp * 12, RAFTER_SPACINGS, "rafters")) {
        c.cost = rafterDepthOf(s) * c.cost;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Candidate> studCandidates(const Shed& s, const std::string& what) {
    return spacingCandidates("STUD_SPACING", s.sp * 12, STUD_SPACINGS, what);
}

std::vector<Candidate> headerCandidates(const ShedConfig& config, const Shed&) {
    double plies = headerPliesOf(config);
    return {{{std::string(HEADER_PLIES_KEY), plies * 2,
              "Double the headers (" + std::to_string(static_cast<int>(plies * 2)) + " plies)"},
             plies * 2}};
}

std::vector<Candidate> skidCandidates(const ShedConfig& config, const Shed& s) {
    std::vector<Candidate> out;
    const std::optional<SkidSupport> support = skidSupportOf(config, s);
    if (!support) return out;
    for (double ft : SKID_SUPPORT_SPACINGS)
        if (ft < support->spacingFt - 1e-9)
            out.push_back(
                {{std::string(support->key), ft, "Set the skid supports " + jsNumberText(ft) + " ft apart"},
                 1 / ft});
    return out;
}

ShedConfig withFix(const ShedConfig& config, const StructureFix& fix) {
    ShedConfig out = config;
    std::visit([&](const auto& v) { out[fix.key] = v; }, fix.value);
    return out;
}

// One member group: its checks of a design read once, and the changes that may fix them.
struct Group {
    std::vector<MemberCheck> (*checks)(const ShedConfig&, const Shed&, const StructureLoads&);
    std::vector<Candidate> (*candidates)(const ShedConfig&, const Shed&);
};

template <auto CHECK>
std::vector<MemberCheck> single(const ShedConfig&, const Shed& s, const StructureLoads& l) {
    return optionalList(CHECK(s, l));
}

constexpr std::array<Group, 7> GROUPS = {{
    {single<floorJoists>,
     [](const ShedConfig&, const Shed& s) { return studCandidates(s, "studs and floor joists"); }},
    {single<rafters>, rafterCandidates},
    {single<rafterTies>, rafterCandidates},
    {[](const ShedConfig& c, const Shed& s, const StructureLoads& l) {
         return headers(s, l, headerPliesOf(c));
     },
     headerCandidates},
    {[](const ShedConfig& c, const Shed& s, const StructureLoads& l) { return optionalList(skids(c, s, l)); },
     skidCandidates},
    {single<studs>, [](const ShedConfig&, const Shed& s) { return studCandidates(s, "studs"); }},
    {single<rafterTails>, rafterCandidates},
}};

using GroupResults = std::array<std::vector<MemberCheck>, GROUPS.size()>;

GroupResults runGroups(const ShedConfig& config, const Shed& s, const StructureLoads& l) {
    GroupResults out;
    for (std::size_t g = 0; g < GROUPS.size(); ++g) out[g] = GROUPS[g].checks(config, s, l);
    return out;
}

// A fix is judged by checking the design with the fix applied; designs tried for one member are
// kept for the next, since rafters, ties and tails (and every header) share their candidates.
class FixFinder {
  public:
    FixFinder(const ShedConfig& config, const Shed& shed, const StructureLoads& loads)
        : config_(config), shed_(shed), loads_(loads) {}

    // The cheapest candidate under which check `position` of group `g` passes.
    std::optional<StructureFix> cheapest(std::size_t g, std::size_t position) {
        std::vector<Candidate> candidates = GROUPS[g].candidates(config_, shed_);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        for (const Candidate& c : candidates) {
            const GroupResults& after = resultsWith(c.fix);
            if (position < after[g].size() && after[g][position].verdict == Verdict::pass) return c.fix;
        }
        return std::nullopt;
    }

  private:
    const GroupResults& resultsWith(const StructureFix& fix) {
        std::string id = fix.key + "=" + std::visit([](const auto& v) { return Json(v).dump(); }, fix.value);
        auto it = tried_.find(id);
        if (it != tried_.end()) return it->second;
        ShedConfig changed = withFix(config_, fix);
        return tried_.emplace(id, runGroups(changed, readShed(changed), loads_)).first->second;
    }

    const ShedConfig& config_;
    const Shed& shed_;
    const StructureLoads& loads_;
    std::map<std::string, GroupResults> tried_;
};

} // namespace

std::string_view verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::pass:
        return "pass";
    case Verdict::warning:
        return "warning";
    case Verdict::fail:
        return "fail";
    }
    return "fail";
}

std::vector<MemberCheck> checkStructure(const ShedConfig& config, const StructureLoads& loads) {
    Shed shed = readShed(config);
    GroupResults results = runGroups(config, shed, loads);
    FixFinder fixes(config, shed, loads);
    std::vector<MemberCheck> out;
    for (std::size_t g = 0; g < results.size(); ++g) {
        for (std::size_t i = 0; i < results[g].size(); ++i) {
            if (results[g][i].verdict == Verdict::fail) results[g][i].fix = fixes.cheapest(g, i);
            out.push_back(std::move(results[g][i]));
        }
    }
    return out;
}

std::string checkTitle(const MemberCheck& check, const ShedConfig& config) {
    if (check.opening) {
        const Json& list = listAt(config, check.opening->isDoor ? "DOORS" : "WINDOWS");
        std::string wall =
            check.opening->index < static_cast<int>(list.size())
                ? textOr(list[check.opening->index], "wall", check.opening->isDoor ? "south" : "east")
                : "";
        return std::string("Header over ") + (check.opening->isDoor ? "door " : "window ") +
               std::to_string(check.opening->index + 1) + (wall.empty() ? "" : " (" + wall + " wall)");
    }
    static const std::array<std::pair<std::string_view, std::string_view>, 7> TITLES = {{
        {"floor_joists", "Floor joists"},
        {"rafters", "Rafters"},
        {"rafter_ties", "Rafter ties"},
        {"headers", "Headers"},
        {"skids", "Skids"},
        {"studs", "Studs"},
        {"rafter_tails", "Rafter tails"},
    }};
    for (const auto& [member, title] : TITLES)
        if (member == check.member) return std::string(title);
    return check.member;
}

std::string structureBadgeText(const std::vector<MemberCheck>& checks) {
    auto count = [&](Verdict v) {
        return std::count_if(checks.begin(), checks.end(),
                             [v](const MemberCheck& c) { return c.verdict == v; });
    };
    auto fails = count(Verdict::fail), warnings = count(Verdict::warning);
    if (fails > 0) return std::to_string(fails) + " failing";
    if (warnings > 0) return std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
    return "Structure \u2713";
}

std::string structureDisclaimer() {
    return "Checked: bending, shear and deflection of joists, rafters, ties, headers and skids, and stud "
           "height, by the method of the published span tables. Guidance only: local codes govern.";
}

} // namespace tc
