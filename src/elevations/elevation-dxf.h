// A framing elevation as a DXF drawing (dxflib): one layer per kind, members and dimension strings
// as plain LINE and TEXT entities in inches, so any CAD program opens it without our dimension
// styles.
#pragma once

#include "elevation-drawing.h"

#include <string>
#include <vector>

namespace tc {

// Writes the drawing to `path` (replaced if present); model space in inches, `$INSUNITS` 1.
// Returns "" on success, else what failed ("cannot write /x/y.dxf").
std::string writeElevationDxf(const ElevationDrawing& drawing, const std::string& path);

// Several drawings in one file, left to right in the order given, each under its title (on
// layer 0); for "every wall of the design" in one DXF. Same contract as above.
std::string writeElevationsDxf(const std::vector<ElevationDrawing>& drawings, const std::string& path);

} // namespace tc
