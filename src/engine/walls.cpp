#include "framing-context.h"

namespace tc {

void buildWalls(const Shed&, Layers&) {}
void buildCornerBoards(const Shed&, Layers&) {}

} // namespace tc
