// Reference design values of the framing lumber the checks know, and the size factors that go
// with them. Stresses in psi, moduli in psi, sizes in inches.
#pragma once

#include <optional>
#include <string_view>

namespace tc {

// The species and grades offered for framing; all No. 2, the grade sheds are usually built from.
enum class Species { spf, df, hf, sp };

// "spf", "df", "hf", "sp": the short codes of the command line and the stored settings.
std::string_view speciesCode(Species species);
std::optional<Species> speciesFromCode(std::string_view code);
// "Spruce-Pine-Fir No. 2", ...: the name a builder reads.
std::string_view speciesName(Species species);

// Values for one member, the size factor already applied where the species' table calls for one.
struct DesignValues {
    double Fb;   // bending
    double Ft;   // tension parallel to grain
    double Fv;   // horizontal shear
    double Fc;   // compression parallel to grain
    double E;    // modulus of elasticity
    double Emin; // modulus for stability (column buckling)
};

// The design values of a piece `depthIn` deep (its wide face: 3.5 for a 2x4 on edge) and
// `thicknessIn` thick (1.5 for dimension lumber, 3.5 for a 4x6 skid), used on edge.
DesignValues designValuesFor(Species species, double depthIn, double thicknessIn = 1.5);

// The flat-use factor for bending of a piece laid on its wide face (a 4x6 skid lying flat).
double flatUseFactor(double widthIn, double thicknessIn);

} // namespace tc
