#include "member-capacity.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// The repetitive-member factor for joists, rafters and studs spaced 24 in. or closer.
constexpr double REPETITIVE = 1.15;
// Column buckling constant for sawn lumber.
constexpr double SAWN_C = 0.8;
constexpr double UNLIMITED_FT = 1e6;

struct Span {
    double ft;
    Limit limit;
};

// One load case's limits. With w in lb per inch, L in inches:
//   simple span:  M = wL²/8, V = wL/2, deflection 5wL⁴/(384EI) <= L/ratio
//   cantilever:   M = wL²/2, V = wL,   deflection wL⁴/(8EI)     <= 2L/ratio
// The shear check takes the whole end reaction (no reduction near the support), which errs long.
Span caseSpan(const Member& m, Support support, double ratio, const LoadCase& c) {
    DesignValues v = designValuesFor(m.species, m.flat ? m.section.widthIn : m.section.depthIn,
                                     m.flat ? m.section.depthIn : m.section.widthIn);
    const Section& s = m.section;
    double b = s.widthIn * s.plies, d = s.depthIn;
    double S = b * d * d / 6, I = b * d * d * d / 12, A = b * d;
    double fb = v.Fb * c.cd * (m.repetitive ? REPETITIVE : 1.0) *
                (m.flat ? flatUseFactor(s.widthIn, s.depthIn) : 1.0);
    double fv = v.Fv * c.cd;
    bool simple = support == Support::simple;
    double w = c.totalPlf / 12, wl = c.livePlf / 12;
    Span best{UNLIMITED_FT, Limit::bending};
    auto take = [&](double inches, Limit limit) {
        if (inches / 12 < best.ft) best = {inches / 12, limit};
    };
    if (w > 0) {
        take(std::sqrt((simple ? 8 : 2) * fb * S / w), Limit::bending);
        take((simple ? 2 : 1) * (2.0 / 3.0) * fv * A / w, Limit::shear);
    }
    if (wl > 0)
        take(simple ? std::cbrt(384 * v.E * I / (5 * ratio * wl)) : std::cbrt(16 * v.E * I / (ratio * wl)),
             Limit::deflection);
    return best;
}

} // namespace

std::string_view limitName(Limit limit) {
    switch (limit) {
    case Limit::bending:
        return "bending";
    case Limit::shear:
        return "shear";
    case Limit::deflection:
        return "deflection";
    case Limit::tension:
        return "tension";
    case Limit::compression:
        return "compression";
    }
    return "bending";
}

AllowedSpan allowedSpan(const Member& member, Support support, double deflectionRatio,
                        const std::vector<LoadCase>& cases) {
    AllowedSpan out{UNLIMITED_FT, Limit::bending};
    for (const LoadCase& c : cases) {
        Span s = caseSpan(member, support, deflectionRatio, c);
        if (s.ft < out.spanFt) out = {s.ft, s.limit};
    }
    return out;
}

double tensionCapacityLb(const Member& member, double cd) {
    const Section& s = member.section;
    DesignValues v = designValuesFor(member.species, s.depthIn, s.widthIn);
    return v.Ft * cd * s.widthIn * s.plies * s.depthIn;
}

double columnCapacityLb(const Member& member, double heightFt, double cd) {
    const Section& s = member.section;
    DesignValues v = designValuesFor(member.species, s.depthIn, s.widthIn);
    double slenderness = heightFt * 12 / s.depthIn;
    double fcStar = v.Fc * cd;
    double fcE = 0.822 * v.Emin / (slenderness * slenderness);
    double a = fcE / fcStar;
    double h = (1 + a) / (2 * SAWN_C);
    double cp = h - std::sqrt(std::max(0.0, h * h - a / SAWN_C));
    return fcStar * cp * s.widthIn * s.plies * s.depthIn;
}

} // namespace tc
