// The one-byte text encoding of the PDF standard fonts (WinAnsiEncoding, Windows code page 1252).
#pragma once

#include <string>
#include <string_view>

namespace tc {

// UTF-8 to WinAnsi. ASCII and Latin-1 map to themselves; the typographic characters of code page
// 1252 (—, –, •, ’, “, …, €, ™ ...) to their bytes in 0x80 to 0x9F. Any other character, and each
// byte that does not start a well-formed UTF-8 sequence, becomes "?"; control characters become a
// space, since a text line has no use for them.
std::string toWinAnsi(std::string_view utf8);

} // namespace tc
