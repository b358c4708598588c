// The design service's documents drawn by this program: the priced build plan with its views
// rendered offscreen, and the materials document.
#pragma once

#include "service-documents.h"

#include <memory>

namespace tc {

// Documents made on the thread the QGuiApplication runs on (OpenGL contexts and offscreen
// surfaces live there); callers on other threads must hand the calls over. The renderer is made
// on the first build plan and kept. Without a QGuiApplication, or where it cannot draw with
// OpenGL, build plans carry grey boxes in place of their views.
std::shared_ptr<ServiceDocuments> makeProgramDocuments();

} // namespace tc
