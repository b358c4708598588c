#include "lumber-design-values.h"

#include <array>

namespace tc {

namespace {

// Reference design values of visually graded dimension lumber, No. 2, as the American Wood
// Council's National Design Specification (NDS) Supplement tabulates them: Table 4A for
// Spruce-Pine-Fir, Douglas Fir-Larch and Hem-Fir (adjusted by the Table 4A size factors below),
// Table 4B for Southern Pine, whose values are given per width with the size effect built in.
// The span tables for joists and rafters are derived from these values by the same method as
// member-capacity.cpp.
struct SpeciesRow {
    Species species;
    std::string_view code, name;
    DesignValues values; // Table 4A rows; for Southern Pine the 2x4 row (see southernPine)
};

constexpr std::array<SpeciesRow, 4> SPECIES = {{
    {Species::spf, "spf", "Spruce-Pine-Fir No. 2", {875, 450, 135, 1150, 1'400'000, 510'000}},
    {Species::df, "df", "Douglas Fir-Larch No. 2", {900, 575, 180, 1350, 1'600'000, 580'000}},
    {Species::hf, "hf", "Hem-Fir No. 2", {850, 525, 150, 1300, 1'300'000, 470'000}},
    {Species::sp, "sp", "Southern Pine No. 2", {1100, 675, 175, 1450, 1'400'000, 510'000}},
}};

const SpeciesRow& rowOf(Species species) {
    return SPECIES[static_cast<std::size_t>(species)];
}

// Table 4B, Southern Pine No. 2, by nominal width: Fb, Ft and Fc fall as the piece gets wider.
DesignValues southernPine(double widthIn) {
    struct Row {
        double maxWidthIn, Fb, Ft, Fc;
    };
    constexpr std::array<Row, 5> ROWS = {{
        {3.5, 1100, 675, 1450},
        {5.5, 1000, 600, 1400},
        {7.25, 925, 550, 1350},
        {9.25, 800, 475, 1300},
        {11.25, 750, 450, 1250},
    }};
    DesignValues v = rowOf(Species::sp).values;
    for (const Row& r : ROWS) {
        v.Fb = r.Fb;
        v.Ft = r.Ft;
        v.Fc = r.Fc;
        if (widthIn <= r.maxWidthIn + 1e-9) break;
    }
    return v;
}

// Table 4A size factors by width (actual inches): bending and tension, then compression. The
// bending factor of 4 in. thick pieces differs from 2 in. ones only from 8 in. wide up.
struct SizeFactor {
    double maxWidthIn, bending2, bending4, compression;
};
constexpr std::array<SizeFactor, 6> SIZE_FACTORS = {{
    {3.5, 1.5, 1.5, 1.15},
    {4.5, 1.4, 1.4, 1.1},
    {5.5, 1.3, 1.3, 1.1},
    {7.25, 1.2, 1.3, 1.05},
    {9.25, 1.1, 1.2, 1.0},
    {11.25, 1.0, 1.1, 1.0},
}};

const SizeFactor& sizeFactorFor(double widthIn) {
    for (const SizeFactor& f : SIZE_FACTORS)
        if (widthIn <= f.maxWidthIn + 1e-9) return f;
    return SIZE_FACTORS.back();
}

} // namespace

std::string_view speciesCode(Species species) {
    return rowOf(species).code;
}

std::optional<Species> speciesFromCode(std::string_view code) {
    for (const SpeciesRow& row : SPECIES)
        if (row.code == code) return row.species;
    return std::nullopt;
}

std::string_view speciesName(Species species) {
    return rowOf(species).name;
}

DesignValues designValuesFor(Species species, double depthIn, double thicknessIn) {
    if (species == Species::sp) return southernPine(depthIn);
    DesignValues v = rowOf(species).values;
    const SizeFactor& f = sizeFactorFor(depthIn);
    double bending = thicknessIn > 3 ? f.bending4 : f.bending2;
    v.Fb *= bending;
    v.Ft *= f.bending2; // tension takes the bending factor of 2 in. pieces
    v.Fc *= f.compression;
    return v;
}

double flatUseFactor(double widthIn, double thicknessIn) {
    // Table 4A flat-use factors: only pieces wider than they are thick gain; 4 in. thick ones less.
    if (widthIn <= 3.5 + 1e-9) return thicknessIn > 3 ? 1.0 : 1.1;
    if (widthIn <= 5.5 + 1e-9) return thicknessIn > 3 ? 1.05 : 1.15;
    if (widthIn <= 7.25 + 1e-9) return thicknessIn > 3 ? 1.05 : 1.15;
    return thicknessIn > 3 ? 1.1 : 1.2;
}

} // namespace tc
