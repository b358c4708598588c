#include "random-source.h"

#include <random>

namespace tc {

RandomSource seededRandom(std::uint64_t seed) {
    // 53 random bits over 2^53: uniform in [0, 1), and the same on every standard library.
    return [engine = std::mt19937_64(seed)]() mutable {
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    };
}

RandomSource freshRandom() {
    std::random_device device;
    return seededRandom(static_cast<std::uint64_t>(device()) << 32 | device());
}

} // namespace tc
