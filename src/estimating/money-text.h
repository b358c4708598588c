// Dollars as every priced list of the program writes them.
#pragma once

#include <string>

namespace tc {

// Dollars with cents and thousands separators: "$1,234.50", "-$3.00"; "—" for a value that is
// not finite.
std::string moneyText(double dollars);

} // namespace tc
