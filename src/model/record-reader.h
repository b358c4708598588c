// The one reader for JSON text that comes from outside the program: design records in files,
// links, the store, service requests and assistant replies. Such text may be hostile, so it is
// read within fixed bounds, without recursion, and refused whole when it breaks one of them.
#pragma once

#include "config-readers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tc {

// Bounds on outside JSON text. A real design record is a few kilobytes, three levels deep, with a
// few hundred keys; these are far above that. Together they keep every later step (copying,
// merging, writing, which recurse or search keys one by one) bounded in time, memory and stack:
// an object finds a key by looking at each of its keys in turn, so the keys of one object cost
// time with their square, and MAX_OBJECT_KEYS with MAX_RECORD_KEYS bound that square's sum.
inline constexpr std::size_t MAX_RECORD_BYTES = std::size_t{16} << 20; // 16 MiB of text
inline constexpr std::size_t MAX_RECORD_DEPTH = 64;                    // arrays and objects nested
inline constexpr std::size_t MAX_OBJECT_KEYS = 1'000;                  // keys in one object
inline constexpr std::size_t MAX_RECORD_KEYS = 100'000;                // object keys in the whole text
inline constexpr std::size_t MAX_RECORD_VALUES = 1'000'000;            // values of every kind

// The outcome of reading outside text: the value, or a short one-line reason ("nested deeper
// than 64 levels") that callers put after the name of the source.
struct JsonRead {
    Json value;        // null when the text was refused
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// Reads exactly one JSON value: only whitespace may follow it (a NUL byte or any other trailing
// data is an error), and empty text is an error. Refuses text over MAX_RECORD_BYTES, nesting over
// MAX_RECORD_DEPTH, more than MAX_OBJECT_KEYS keys in an object, and more than MAX_RECORD_KEYS keys
// or MAX_RECORD_VALUES values in all, before building anything deeper or larger. A key given twice keeps its
// first place and its last value, as JavaScript's JSON.parse does.
JsonRead readJsonText(std::string_view text);

// readJsonText of a (partial) design record: the value must also be an object, and stay within the
// key and value bounds once merged over DEFAULTS, so whatever the program stores from it reads
// again.
JsonRead readDesignRecord(std::string_view text);

} // namespace tc
