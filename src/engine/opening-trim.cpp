#include "framing-context.h"

namespace tc {

void buildOpeningTrim(const Shed&, Layers&) {}

} // namespace tc
