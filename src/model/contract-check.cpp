/*
 * Reports a broken contract on stderr, then aborts.
 */
#include "contract-check.h"

#include <cstdio>
#include <cstdlib>

namespace tc {

void contractBroken(const char* function, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", function, what.c_str());
    // abort() need not flush open streams, so the line goes out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace tc
