// The method against the published span tables: floor joists at 40 psf live and 10 psf dead
// held to L/360, and rafters at 20 psf roof live and 10 psf dead with no ceiling (L/180).
#include "member-capacity.h"

#include <gtest/gtest.h>

#include <string>

namespace tc {
namespace {

enum class Use { floor, roof };

struct PublishedSpan {
    Use use;
    Species species;
    double depthIn;
    double spacingIn;
    int feet, inches; // as the table prints it
};

std::string nameOf(const PublishedSpan& p) {
    return std::string(p.use == Use::floor ? "floor " : "roof ") + std::string(speciesCode(p.species)) +
           " d" + std::to_string(p.depthIn) + " @" + std::to_string(p.spacingIn);
}

TEST(SpanTables, MatchThePublishedSpansWithinTwoInches) {
    const PublishedSpan TABLE[] = {
        {Use::floor, Species::spf, 5.5, 12, 10, 3},  {Use::floor, Species::spf, 7.25, 12, 13, 6},
        {Use::floor, Species::spf, 9.25, 12, 17, 3}, {Use::floor, Species::spf, 5.5, 16, 9, 4},
        {Use::floor, Species::spf, 7.25, 16, 12, 3}, {Use::floor, Species::spf, 9.25, 16, 15, 5},
        {Use::floor, Species::spf, 5.5, 24, 8, 1},   {Use::floor, Species::spf, 7.25, 24, 10, 3},
        {Use::floor, Species::spf, 9.25, 24, 12, 7}, {Use::floor, Species::spf, 11.25, 16, 17, 10},
        {Use::floor, Species::hf, 5.5, 12, 10, 0},   {Use::floor, Species::hf, 7.25, 16, 12, 0},
        {Use::floor, Species::hf, 9.25, 16, 15, 2},  {Use::floor, Species::hf, 5.5, 24, 7, 11},
        {Use::floor, Species::hf, 9.25, 12, 16, 10}, {Use::floor, Species::hf, 7.25, 24, 10, 2},
        {Use::roof, Species::spf, 3.5, 12, 10, 4},   {Use::roof, Species::spf, 3.5, 16, 9, 5},
        {Use::roof, Species::spf, 3.5, 24, 8, 0},    {Use::roof, Species::hf, 3.5, 16, 9, 2},
    };
    for (const PublishedSpan& p : TABLE) {
        double widthFt = p.spacingIn / 12;
        std::vector<LoadCase> cases = p.use == Use::floor
                                          ? std::vector<LoadCase>{{50 * widthFt, 40 * widthFt, 1.0}}
                                          : std::vector<LoadCase>{{30 * widthFt, 20 * widthFt, 1.25}};
        AllowedSpan span = allowedSpan({p.species, {1.5, p.depthIn}, true}, Support::simple,
                                       p.use == Use::floor ? 360 : 180, cases);
        EXPECT_NEAR(span.spanFt * 12, p.feet * 12 + p.inches, 2) << nameOf(p);
    }
}

// Which limit sets the span flips with depth: shallow floor joists sag before they break, deep
// ones break first; horizontal shear only governs very short, heavily loaded pieces.
TEST(SpanTables, GoverningLimitFollowsTheMember) {
    struct Case {
        double depthIn, plf;
        Limit limit;
    } const CASES[] = {
        {5.5, 66.7, Limit::deflection},
        {11.25, 66.7, Limit::bending},
        {11.25, 20000, Limit::shear},
    };
    for (const Case& c : CASES) {
        AllowedSpan span = allowedSpan({Species::spf, {1.5, c.depthIn}, true}, Support::simple, 360,
                                       {{c.plf, 0.8 * c.plf, 1.0}});
        EXPECT_EQ(limitName(span.limit), limitName(c.limit)) << c.depthIn << " in at " << c.plf << " plf";
    }
}

} // namespace
} // namespace tc
