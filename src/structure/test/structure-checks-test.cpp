#include "structure-checks.h"
#include "structure-json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tc {
namespace {

StructureLoads withSnow(double psf) {
    StructureLoads l;
    l.groundSnowPsf = psf;
    return l;
}

const MemberCheck* find(const std::vector<MemberCheck>& checks, std::string_view member) {
    for (const MemberCheck& c : checks)
        if (c.member == member) return &c;
    return nullptr;
}

ShedConfig applied(ShedConfig config, const StructureFix& fix) {
    std::visit([&](const auto& v) { config[fix.key] = v; }, fix.value);
    return config;
}

TEST(StructureChecks, DefaultDesignPassesEveryCheckAtThirtyPsf) {
    std::vector<MemberCheck> checks = checkStructure(mergeConfig(nullptr), withSnow(30));
    std::vector<std::string> members;
    for (const MemberCheck& c : checks) {
        members.push_back(c.member);
        EXPECT_EQ(verdictName(c.verdict), "pass") << c.member << " at ratio " << c.ratio;
        EXPECT_FALSE(c.fix) << c.member;
    }
    EXPECT_EQ(members, (std::vector<std::string>{"floor_joists", "rafters", "rafter_ties", "headers", "skids",
                                                 "studs", "rafter_tails"}));
    EXPECT_EQ(structureBadgeText(checks), "Structure \u2713");
}

// The member a heavy snow defeats offers a fix, and every fix offered makes its member pass.
TEST(StructureChecks, HeavySnowFailuresComeWithAFixThatPasses) {
    struct Case {
        const char* what;
        ShedConfig design;
        double snowPsf;
        const char* member; // one member that must not pass
    } const CASES[] = {
        {"defaults at 70 psf", mergeConfig(nullptr), 70, "skids"},
        {"16 ft wide 2x4 rafters at 40 psf", mergeConfig({{"WIDTH", 16}, {"RAFTER_SIZE", "2x4"}}), 40,
         "rafters"},
        {"wide east door at 150 psf",
         mergeConfig({{"DOORS", {{{"wall", "east"}, {"width", 96}, {"height", 72}}}}}), 150, "headers"},
        {"single slope 12 ft deep at 50 psf",
         mergeConfig({{"ROOF_TYPE", "shed"}, {"DEPTH", 12}, {"RAFTER_SPACING", 24}}), 50, "rafters"},
        {"24 in. studs under a 24 ft roof at 100 psf",
         mergeConfig({{"WALL_HEIGHT", 9}, {"STUD_SPACING", 24}, {"WIDTH", 24}}), 100, "studs"},
        {"blocks 8 ft apart at 70 psf", mergeConfig({{"FOUNDATION", "blocks"}, {"BLOCK_SPACING", 8}}), 70,
         "skids"},
        {"piers 8 ft apart at 70 psf", mergeConfig({{"FOUNDATION", "piers"}, {"PIER_SPACING", 8}}), 70,
         "skids"},
    };
    for (const Case& c : CASES) {
        StructureLoads loads = withSnow(c.snowPsf);
        std::vector<MemberCheck> checks = checkStructure(c.design, loads);
        const MemberCheck* failing = find(checks, c.member);
        ASSERT_TRUE(failing) << c.what;
        EXPECT_EQ(verdictName(failing->verdict), "fail") << c.what;
        EXPECT_TRUE(failing->fix) << c.what;
        for (std::size_t i = 0; i < checks.size(); ++i) {
            if (!checks[i].fix) continue;
            std::vector<MemberCheck> after = checkStructure(applied(c.design, *checks[i].fix), loads);
            ASSERT_EQ(after.size(), checks.size()) << c.what;
            EXPECT_EQ(verdictName(after[i].verdict), "pass")
                << c.what << ": " << checks[i].member << " after " << checks[i].fix->text;
        }
    }
}

// A 16 ft wide gable shed with 2x4 rafters at 16 in. runs the rafters 8 ft to the ridge: at the
// edge of what the span tables allow under 30 psf (8 ft 2 in), over it with more snow or wider
// spacing, and a 2x6 carries it easily.
TEST(StructureChecks, SixteenFootShedWithTwoByFourRafters) {
    struct Case {
        const char* rafterSize;
        double spacingIn, snowPsf;
        Verdict verdict;
    } const CASES[] = {
        {"2x4", 16, 30, Verdict::warning},
        {"2x4", 16, 40, Verdict::fail},
        {"2x4", 24, 30, Verdict::fail},
        {"2x6", 16, 30, Verdict::pass},
    };
    for (const Case& c : CASES) {
        ShedConfig design =
            mergeConfig({{"WIDTH", 16}, {"RAFTER_SIZE", c.rafterSize}, {"RAFTER_SPACING", c.spacingIn}});
        std::vector<MemberCheck> checks = checkStructure(design, withSnow(c.snowPsf));
        const MemberCheck* rafters = find(checks, "rafters");
        ASSERT_TRUE(rafters);
        EXPECT_DOUBLE_EQ(rafters->spanFt, 8);
        EXPECT_EQ(verdictName(rafters->verdict), verdictName(c.verdict))
            << c.rafterSize << " @" << c.spacingIn << " at " << c.snowPsf << " psf: ratio " << rafters->ratio;
    }
}

// The cheapest passing change is offered: closer spacing when it is less wood than a deeper
// rafter (2x4 at 16 in. against 2x6 at 24), the next deeper rafter that passes when closer
// spacing only gets within the warning band, and only spacing for a single slope (whose rafter
// depth follows the shed's depth, not RAFTER_SIZE).
TEST(StructureChecks, RafterFixIsTheCheapestPassingChange) {
    struct Case {
        ShedConfig design;
        double snowPsf;
        std::string key, value;
    } const CASES[] = {
        {mergeConfig({{"WIDTH", 14}, {"RAFTER_SIZE", "2x4"}, {"RAFTER_SPACING", 24}}), 30, "RAFTER_SPACING",
         "16"},
        {mergeConfig({{"WIDTH", 16}, {"RAFTER_SIZE", "2x4"}}), 40, "RAFTER_SIZE", "2x6"},
        {mergeConfig({{"WIDTH", 20}, {"RAFTER_SIZE", "2x4"}}), 40, "RAFTER_SIZE", "2x8"},
        {mergeConfig({{"ROOF_TYPE", "shed"}, {"DEPTH", 12}, {"RAFTER_SPACING", 24}}), 50, "RAFTER_SPACING",
         "12"},
    };
    for (const Case& c : CASES) {
        std::vector<MemberCheck> checks = checkStructure(c.design, withSnow(c.snowPsf));
        const MemberCheck* rafters = find(checks, "rafters");
        ASSERT_TRUE(rafters && rafters->fix) << c.design.dump();
        std::string value = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(static_cast<int>(v));
            },
            rafters->fix->value);
        EXPECT_EQ(rafters->fix->key + "=" + value, c.key + "=" + c.value) << c.design.dump();
    }
}

// The roof is never checked for less than the roof live load: any snow up to 20 psf gives the
// same allowed spans, and a ceiling hung from the rafters shortens theirs.
TEST(StructureChecks, LightSnowIsCheckedAsRoofLiveLoad) {
    ShedConfig design = mergeConfig(nullptr);
    auto rafterSpan = [&](const StructureLoads& loads) {
        std::vector<MemberCheck> checks = checkStructure(design, loads);
        return find(checks, "rafters")->allowedSpanFt;
    };
    double at20 = rafterSpan(withSnow(20));
    for (double snow : {0.0, 5.0, 19.9}) EXPECT_DOUBLE_EQ(rafterSpan(withSnow(snow)), at20) << snow;
    EXPECT_LT(rafterSpan(withSnow(20.5)), at20);
    StructureLoads ceiling = withSnow(30);
    ceiling.ceilingAttached = true;
    EXPECT_LT(rafterSpan(ceiling), rafterSpan(withSnow(30)));
}

// One header check per door and window, in list order, each naming its opening; headers on the
// walls that carry the rafters hold far more roof than those under a gable.
TEST(StructureChecks, HeadersAreCheckedPerOpening) {
    ShedConfig design =
        mergeConfig({{"DOORS", {{{"wall", "south"}, {"width", 60}}, {{"wall", "east"}, {"width", 60}}}},
                     {"WINDOWS", {{{"wall", "west"}, {"width", 24}, {"height", 24}}}}});
    std::vector<MemberCheck> headers;
    for (const MemberCheck& c : checkStructure(design, withSnow(30)))
        if (c.member == "headers") headers.push_back(c);
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_TRUE(headers[0].opening->isDoor && headers[0].opening->index == 0);
    EXPECT_TRUE(headers[1].opening->isDoor && headers[1].opening->index == 1);
    EXPECT_TRUE(!headers[2].opening->isDoor && headers[2].opening->index == 0);
    EXPECT_EQ(headers[0].size, "(2) 2x8");
    EXPECT_GT(headers[1].ratio, 2 * headers[0].ratio) << "the east door's header carries half the roof";
    EXPECT_EQ(checkTitle(headers[1], design), "Header over door 2 (east wall)");
    EXPECT_EQ(checkTitle(headers[2], design), "Header over window 1 (west wall)");
}

// A building without a roof has no roof members to check; an eave with no overhang has no tails;
// a shed too short for rafter ties has no tie check.
TEST(StructureChecks, MembersTheDesignLacksAreNotChecked) {
    struct Case {
        ShedConfig design;
        std::vector<std::string> absent;
    } const CASES[] = {
        {mergeConfig({{"ROOF_TYPE", "flat"}}), {"rafters", "rafter_ties", "headers", "rafter_tails"}},
        {mergeConfig({{"OVERHANG_EAVE", 0}}), {"rafter_tails"}},
        {mergeConfig({{"DEPTH", 5}}), {"rafter_ties"}},
        {mergeConfig({{"ROOF_TYPE", "shed"}}), {"rafter_ties"}},
    };
    for (const Case& c : CASES) {
        std::vector<MemberCheck> checks = checkStructure(c.design, withSnow(30));
        for (const std::string& member : c.absent)
            EXPECT_FALSE(find(checks, member)) << c.design.dump() << member;
        EXPECT_TRUE(find(checks, "floor_joists")) << c.design.dump();
    }
}

// The default 10 x 16 ft shed's skids run 190 1/2 in (16 ft less 3/4 in of siding at each end).
// On plain skids, supports at most 6 ft apart: 3 spans of 63 1/2 in = 5.2917 ft. Blocks 16 in
// long sit flush with the skid ends, so their centres run over 190 1/2 - 16 = 174 1/2 in:
// 4 ft apart gives 4 spans of 3.6354 ft, 8 ft 2 of 7.2708 ft. Piers 10 in square: centres over
// 180 1/2 in, 6 ft apart 3 spans of 5.0139 ft, 3 ft apart 6 spans of 2.5069 ft. A gravel pad
// beds the skids along their length and a slab has none, so neither has a span to check.
TEST(StructureChecks, SkidsSpanBetweenTheSupportsTheFoundationSets) {
    struct Case {
        const char* what;
        ShedConfig design;
        std::optional<double> skidSpanFt; // nothing: no skid check
        bool floorJoists;
        const char* fixKey; // the key a failing skid check at 70 psf would change
    } const CASES[] = {
        {"plain skids", mergeConfig(nullptr), 5.2917, true, "SKID_SUPPORT_SPACING"},
        {"blocks", mergeConfig({{"FOUNDATION", "blocks"}}), 3.6354, true, "BLOCK_SPACING"},
        {"blocks 8 ft apart", mergeConfig({{"FOUNDATION", "blocks"}, {"BLOCK_SPACING", 8}}), 7.2708, true,
         "BLOCK_SPACING"},
        {"blocks ignore the skid support key",
         mergeConfig({{"FOUNDATION", "blocks"}, {"SKID_SUPPORT_SPACING", 2}}), 3.6354, true, "BLOCK_SPACING"},
        {"piers", mergeConfig({{"FOUNDATION", "piers"}}), 5.0139, true, "PIER_SPACING"},
        {"piers 3 ft apart", mergeConfig({{"FOUNDATION", "piers"}, {"PIER_SPACING", 3}}), 2.5069, true,
         "PIER_SPACING"},
        {"gravel pad", mergeConfig({{"FOUNDATION", "gravel-pad"}}), std::nullopt, true, nullptr},
        {"slab", mergeConfig({{"FOUNDATION", "slab"}}), std::nullopt, false, nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const std::vector<MemberCheck> checks = checkStructure(c.design, withSnow(30));
        EXPECT_EQ(find(checks, "floor_joists") != nullptr, c.floorJoists);
        const MemberCheck* skids = find(checks, "skids");
        ASSERT_EQ(skids != nullptr, c.skidSpanFt.has_value());
        if (!skids) continue;
        EXPECT_NEAR(skids->spanFt, *c.skidSpanFt, 1e-4);
        // One span the skid's whole length under a heavy snow fails; the fix sets the foundation's
        // own key.
        ShedConfig stretched = c.design;
        stretched[c.fixKey] = 100;
        const std::vector<MemberCheck> heavy = checkStructure(stretched, withSnow(70));
        const MemberCheck* failing = find(heavy, "skids");
        ASSERT_TRUE(failing && failing->fix);
        EXPECT_EQ(failing->fix->key, c.fixKey);
    }
}

// Hostile designs still give finite numbers within the caps, and a verdict for every check.
TEST(StructureChecks, HostileDesignsGiveFiniteReports) {
    const ShedConfig DESIGNS[] = {
        mergeConfig({{"WIDTH", 1e9}, {"DEPTH", 1e9}}),
        mergeConfig({{"WIDTH", 0.01}, {"DEPTH", 0.01}, {"WALL_HEIGHT", 0.01}}),
        mergeConfig({{"ROOF_PITCH", -5}, {"RAFTER_SPACING", 1e-6}, {"STUD_SPACING", 1e9}}),
        mergeConfig({{"HEADER_PLIES", -3}, {"SKID_SUPPORT_SPACING", "far"}, {"OVERHANG_EAVE", 1e12}}),
        mergeConfig({{"WINDOWS", {{{"wall", "east"}, {"height", 500}, {"sill_height", 10}}}}}),
    };
    for (const ShedConfig& design : DESIGNS) {
        std::vector<MemberCheck> checks = checkStructure(design, withSnow(500));
        std::string text = structureJson(withSnow(500), checks).dump();
        for (const MemberCheck& c : checks) {
            EXPECT_TRUE(std::isfinite(c.spanFt) && std::isfinite(c.ratio) && std::isfinite(c.allowedSpanFt))
                << design.dump() << " " << c.member;
            EXPECT_LE(c.ratio, MAX_RATIO);
            EXPECT_LE(c.allowedSpanFt, MAX_SPAN_FT);
        }
        EXPECT_EQ(text.find("null,\"limit\""), std::string::npos) << text;
    }
}

TEST(StructureChecks, BadgeCountsFailuresBeforeWarnings) {
    auto check = [](Verdict v) {
        MemberCheck c{};
        c.verdict = v;
        return c;
    };
    struct Case {
        std::vector<Verdict> verdicts;
        const char* badge;
    } const CASES[] = {
        {{}, "Structure \u2713"},
        {{Verdict::pass, Verdict::pass}, "Structure \u2713"},
        {{Verdict::warning, Verdict::pass}, "1 warning"},
        {{Verdict::warning, Verdict::warning}, "2 warnings"},
        {{Verdict::warning, Verdict::fail}, "1 failing"},
    };
    for (const Case& c : CASES) {
        std::vector<MemberCheck> checks;
        for (Verdict v : c.verdicts) checks.push_back(check(v));
        EXPECT_EQ(structureBadgeText(checks), c.badge);
    }
}

} // namespace
} // namespace tc
