// The allowable stress method behind the published span tables for joists, rafters and headers:
// a member's reference design values adjusted by the load-duration and repetitive-member factors,
// then the longest span at which bending stress, horizontal shear and deflection stay within
// them. Loads are per foot of the member (plf); spans in feet; section sizes in inches.
#pragma once

#include "lumber-design-values.h"

#include <string_view>
#include <vector>

namespace tc {

// One combination of loads on a member: all of it bends the member; its live part (floor live,
// roof live or snow) alone is held to the deflection limit. `cd` is the load-duration factor of
// the shortest load in it: 1.0 floor live, 1.15 snow, 1.25 roof live.
struct LoadCase {
    double totalPlf;
    double livePlf;
    double cd;
};

// How a member is supported: on two ends, or held at one end (a rafter tail past the wall).
enum class Support { simple, cantilever };

// The limits a span can run into, in the words the reports use.
enum class Limit { bending, shear, deflection, tension, compression };
std::string_view limitName(Limit limit);

struct Section {
    double widthIn;   // the face the load bears on: 1.5 for a 2x on edge, 5.5 for a flat 4x6
    double depthIn;   // in the direction of the load
    double plies = 1; // pieces side by side (a header of two)
};

// A member of one species and section, on edge (or flat), single or one of many side by side.
struct Member {
    Species species;
    Section section;
    bool repetitive; // three or more at 24 in. or closer, sharing the load: bending gains 15 %
    bool flat = false;
};

struct AllowedSpan {
    double spanFt; // the longest span every load case allows
    Limit limit;   // what sets it
};

// The longest span of `member` under every case in `cases` (loads proportional to the span's
// load per foot, so the span is a closed form per limit), with deflection held to span /
// `deflectionRatio` under each case's live load (a cantilever to twice its length / ratio).
// No cases give an unlimited span (a very large number) limited by bending.
AllowedSpan allowedSpan(const Member& member, Support support, double deflectionRatio,
                        const std::vector<LoadCase>& cases);

// The axial tension the member carries at the stress limit, in lb, for the shortest case duration.
double tensionCapacityLb(const Member& member, double cd);

// The axial load a stud column `heightFt` tall carries at its limit, in lb: compression parallel
// to grain reduced for buckling about its depth (sheathing holds it the other way).
double columnCapacityLb(const Member& member, double heightFt, double cd);

} // namespace tc
