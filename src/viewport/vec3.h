// A small double-precision 3-vector for the viewport's geometry (camera, bounds, picking). The
// engine's float arrays stay as they are; values are widened to double only while computing.
#pragma once

#include <cmath>
#include <cstddef>

namespace tc {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(double s, Vec3 a) { return a * s; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    Vec3& operator*=(double s) { return *this = *this * s; }
};

inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}

// The unit vector along a; a zero vector stays zero (it is divided by 1) instead of becoming NaN.
inline Vec3 normalized(Vec3 a) {
    double len = length(a);
    return a * (1.0 / (len > 0 ? len : 1.0));
}

// Corner `corner` (0..2) of triangle `triangle` in a flat array of nine floats per triangle.
inline Vec3 vertexAt(const float* positions, std::size_t triangle, int corner) {
    const float* p = positions + triangle * 9 + corner * 3;
    return {p[0], p[1], p[2]};
}

} // namespace tc
