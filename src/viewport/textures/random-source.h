// Sources of uniform random numbers in [0, 1) for the procedural textures. The program seeds a
// fresh source per run; tests pass a fixed seed so the recipes draw the same image twice.
#pragma once

#include <cstdint>
#include <functional>

namespace tc {

using RandomSource = std::function<double()>;

// A repeatable source: the same seed gives the same sequence.
RandomSource seededRandom(std::uint64_t seed);

// A source seeded from the system's entropy.
RandomSource freshRandom();

} // namespace tc
