// The fuzz target for what reaches the program from outside: any bytes, read both as a design
// record and as a state link, then framed, written and read back. Shared by the libFuzzer entry
// point and the randomized test that runs under the sanitizers in every test run.
#pragma once

#include <string>
#include <string_view>

namespace tc {

// Runs the bytes through the record reader and the link reader, frames whatever they restore and
// writes it back out. Returns the first broken promise as one line ("" when all hold): a framed
// layer with a partial triangle, a coordinate that is not finite, more triangles than the design
// budget, or a record or link that does not read back as it was written. A record is also made into
// the products of a design within the work budget (cut list, cutting plan, comparison, elevations)
// and applied as an assistant reply's changes, so the sanitizers see those paths too.
std::string checkHostileInput(std::string_view bytes);

} // namespace tc
