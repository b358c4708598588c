#include "framing-context.h"

namespace tc {

void buildShedRoof(const Shed&, Layers&) {}

} // namespace tc
