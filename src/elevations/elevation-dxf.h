// A framing elevation as a DXF drawing (dxflib): one layer per kind, members and dimension strings
// as plain LINE and TEXT entities in inches, so any CAD program opens it without our dimension
// styles.
#pragma once

#include "elevation-drawing.h"

#include <string>

namespace tc {

// Writes the drawing to `path` (replaced if present); model space in inches, `$INSUNITS` 1.
// Returns "" on success, else what failed ("cannot write /x/y.dxf").
std::string writeElevationDxf(const ElevationDrawing& drawing, const std::string& path);

} // namespace tc
