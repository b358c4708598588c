#include "framing-context.h"

namespace tc {

void buildDoorLeaves(const Shed&, Layers&) {}

} // namespace tc
