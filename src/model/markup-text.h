// Text put into HTML or XML (the issue page, SVG drawings).
#pragma once

#include <string>
#include <string_view>

namespace tc {

// Text made safe to place in HTML or XML, inside elements or quoted attribute values: & < > " '
// become character references; every other byte is kept.
std::string markupEscaped(std::string_view text);

} // namespace tc
