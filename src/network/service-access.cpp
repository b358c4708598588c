/*
 * Checks an address by its scheme prefix and the character after it.
 */
#include "service-access.h"

#include <cctype>

namespace tc {

bool isServiceAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        // Guarantees that a character follows the scheme, so the read below stays in range.
        if (address.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(address[i])) == scheme[i];
        const char first = address[scheme.size()];
        if (same && first != '/' && first != '?' && first != '#') return true;
    }
    return false;
}

} // namespace tc
