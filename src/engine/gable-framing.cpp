#include "framing-context.h"

namespace tc {

void buildGableFraming(const Shed&, Layers&) {}

} // namespace tc
