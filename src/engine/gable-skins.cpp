#include "framing-context.h"

namespace tc {

void buildGableSkins(const Shed&, Layers&) {}

} // namespace tc
