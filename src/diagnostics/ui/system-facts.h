// The platform values an issue report describes the machine with, read from Qt and the 3D view's
// OpenGL context.
#pragma once

#include "issue-report.h"

class QOpenGLWidget;

namespace tc {

// The agent string: program, version and operating system ("tavish-corrow/1.0 (Debian GNU/Linux 12)").
std::string programAgent();

// Everything but the design, which the caller adds. The renderer name stays "" when the view has
// no context yet (the report then says "unknown").
SystemFacts readSystemFacts(QOpenGLWidget& view);

} // namespace tc
