// Four floats in one register, for the loops that run over every triangle on every rebuild. Each
// operation is the IEEE single-precision operation of its scalar form (no fused multiply-add, no
// approximate reciprocals), so a loop written with these gives bit for bit what a scalar loop
// gives, only four lanes at a time.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tc::simd {

using Float4 = float __attribute__((vector_size(16)));
using Mask4 = std::int32_t __attribute__((vector_size(16))); // all ones in a lane where true

// Unaligned loads and stores of four consecutive floats.
inline Float4 load(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(float* p, Float4 v) {
    std::memcpy(p, &v, sizeof v);
}

inline Float4 splat(float v) {
    return Float4{v, v, v, v};
}

// Lane by lane, a where m is set, else b.
inline Float4 select(Mask4 m, Float4 a, Float4 b) {
    return m ? a : b;
}

// The smaller and larger of each lane as a running box keeps them: `p` replaces `bound` only when
// strictly beyond it, so a NaN in p never replaces a bound.
inline Float4 lower(Float4 p, Float4 bound) {
    return p < bound ? p : bound;
}
inline Float4 upper(Float4 p, Float4 bound) {
    return p > bound ? p : bound;
}

// True when every lane of the mask is set.
inline bool allSet(Mask4 m) {
#if defined(__SSE__)
    return _mm_movemask_ps(reinterpret_cast<__m128>(m)) == 0xF;
#else
    return (m[0] & m[1] & m[2] & m[3]) != 0;
#endif
}

inline Float4 sqrt(Float4 v) {
#if defined(__SSE__)
    return _mm_sqrt_ps(v);
#else
    return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// |v| with the sign bit cleared, as std::abs does.
inline Float4 abs(Float4 v) {
    Mask4 bits;
    std::memcpy(&bits, &v, sizeof v);
    bits &= 0x7FFFFFFF;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Four lanes picked from the lanes of `quads` read as one flat array: lane k of the result is
// element Ik, that is lane Ik % 4 of quad Ik / 4. Two-level shuffles the compiler simplifies when
// the lanes come from fewer quads. Always inlined: a call would pass the quads through memory.
template <int I0, int I1, int I2, int I3, std::size_t N>
[[gnu::always_inline]] inline Float4 gather(const Float4 (&quads)[N]) {
    static_assert(I0 / 4 < static_cast<int>(N) && I1 / 4 < static_cast<int>(N) &&
                  I2 / 4 < static_cast<int>(N) && I3 / 4 < static_cast<int>(N));
    Float4 low =
        __builtin_shufflevector(quads[I0 / 4], quads[I1 / 4], I0 % 4, 4 + I1 % 4, I0 % 4, 4 + I1 % 4);
    Float4 high =
        __builtin_shufflevector(quads[I2 / 4], quads[I3 / 4], I2 % 4, 4 + I3 % 4, I2 % 4, 4 + I3 % 4);
    return __builtin_shufflevector(low, high, 0, 1, 4, 5);
}

// Lanes 0 and 1 of a and b interleaved, and lanes 2 and 3.
inline Float4 interleaveLow(Float4 a, Float4 b) {
    return __builtin_shufflevector(a, b, 0, 4, 1, 5);
}
inline Float4 interleaveHigh(Float4 a, Float4 b) {
    return __builtin_shufflevector(a, b, 2, 6, 3, 7);
}

// Rows to columns: afterwards r[k] holds lane k of each of the four rows.
[[gnu::always_inline]] inline void transpose(Float4 (&r)[4]) {
    Float4 t0 = interleaveLow(r[0], r[1]), t1 = interleaveLow(r[2], r[3]);
    Float4 t2 = interleaveHigh(r[0], r[1]), t3 = interleaveHigh(r[2], r[3]);
    r[0] = __builtin_shufflevector(t0, t1, 0, 1, 4, 5);
    r[1] = __builtin_shufflevector(t0, t1, 2, 3, 6, 7);
    r[2] = __builtin_shufflevector(t2, t3, 0, 1, 4, 5);
    r[3] = __builtin_shufflevector(t2, t3, 2, 3, 6, 7);
}

} // namespace tc::simd
