// Text widths by the metrics libharu uses when it sets the text, so wrapped and fitted lines
// measure the same on the page as they did when they were composed.
#pragma once

#include "page-model.h"

namespace tc {

// A measure over libharu's Helvetica metrics (the text converted to WinAnsi first). The measure
// owns its own small libharu document and may be copied freely; it is not thread-safe. Should
// libharu fail to provide the fonts, it measures every character as 0.6 em, which still keeps
// lines within their width approximately.
TextMeasure haruTextMeasure();

} // namespace tc
