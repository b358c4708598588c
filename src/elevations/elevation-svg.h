// A framing elevation as an SVG document, written by hand: one user unit is one inch, the page
// carries the title above the drawing.
#pragma once

#include "elevation-drawing.h"

#include <string>

namespace tc {

// The SVG text of the drawing: a group per kind (its `class` the kind's name) holding its lines
// and texts; texts are escaped. An empty drawing gives a document with the title only.
std::string elevationSvg(const ElevationDrawing& drawing);

} // namespace tc
