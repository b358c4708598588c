// Writing a finished document under the name the user chose, all or nothing.
#pragma once

#include <string>
#include <string_view>

namespace tc {

// Writes `bytes` to `path`, creating or replacing a regular file. The bytes go to a new file in
// the same folder first, which is flushed to disk and then renamed over `path`; so the name holds
// either its old content or the whole new document, never a part, and a failure leaves no
// temporary file behind. The new file gets the permissions of the file it replaces, or the
// process's default ones. A symbolic link is followed, so the file it points to is replaced.
// A path that names a device or a pipe (/dev/stdout, /dev/full) is written directly.
// Returns "" on success, otherwise a one-line message naming the path and the reason.
std::string writeFileReplacing(const std::string& path, std::string_view bytes);

} // namespace tc
