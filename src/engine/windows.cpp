#include "framing-context.h"

namespace tc {

void buildWindows(const Shed&, Layers&) {}

} // namespace tc
