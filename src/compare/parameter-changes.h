// The parameters of two designs as the program shows them, side by side.
#pragma once

#include "design-comparison.h"

namespace tc {

// Every shown parameter whose text differs between the two merged designs, in the order of the
// specs summary, then the framing details, the colours, the foundation and the ramp.
std::vector<ParameterChange> parameterChanges(const ShedConfig& a, const ShedConfig& b);

} // namespace tc
