// Broken internal contracts: a caller passed what a function's contract rules out. The program
// stops with one line naming the function and the values, in every build type (an assert would
// vanish from release builds and let the fault run on). Untrusted input never comes here: it is
// checked where it enters and turned into a message.
#pragma once

#include <string>

namespace tc {

// Writes "<function>: <what>" to stderr and aborts.
[[noreturn]] void contractBroken(const char* function, const std::string& what);

} // namespace tc

// Stops the program when `condition` is false; `what` (any expression giving text) is evaluated
// only then.
#define TC_CHECK(condition, what)                                                                            \
    do {                                                                                                     \
        if (!(condition)) ::tc::contractBroken(__func__, what);                                              \
    } while (false)
