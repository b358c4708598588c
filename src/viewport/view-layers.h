// View modes: which of the engine's layer tables the 3D view builds.
#pragma once

#include "bounds.h"
#include "shed-engine.h"

#include <string_view>

namespace tc {

enum class ViewMode { envelope, framing };

// "envelope" or "framing".
std::string_view viewModeName(ViewMode mode);

// The mode a text names. Anything other than "framing" shows the full envelope, as a shared link
// may carry any text.
ViewMode viewModeNamed(std::string_view name);

// The layers the view builds, in order. Envelope: every framing layer in framing order, then every
// envelope layer not already present; a layer in both tables keeps its framing place and takes the
// envelope array. Framing: the framing table alone. Arrays are shared with the result, not copied.
LayerMap layersOfView(const FramingResult& result, ViewMode mode);

// Box of every triangle the view builds, the box a rebuild re-targets the orbit on (hidden layers
// count); empty when the view has no triangles.
Bounds viewBounds(const FramingResult& result, ViewMode mode);

} // namespace tc
