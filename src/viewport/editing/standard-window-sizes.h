// The window sizes the inspector offers as one-press chips.
#pragma once

#include <array>
#include <string_view>

namespace tc {

struct StandardWindowSize {
    double width, height;      // in
    std::string_view typeName; // the chip row: "Double Hung", "Fixed" or "Fixed Square"
    bool operable;             // every size has one pane per sash side (grid 1 × 1)
};

inline constexpr std::array<StandardWindowSize, 9> STANDARD_WINDOW_SIZES = {{
    {12, 18, "Double Hung", true},
    {14, 21, "Double Hung", true},
    {18, 23, "Double Hung", true},
    {18, 27, "Double Hung", true},
    {24, 36, "Double Hung", true},
    {23, 10, "Fixed", false},
    {29, 10, "Fixed", false},
    {35, 10, "Fixed", false},
    {12, 12, "Fixed Square", false},
}};

// The standard size with exactly this width and height, or nullptr.
inline const StandardWindowSize* findStandardWindowSize(double width, double height) {
    for (const auto& size : STANDARD_WINDOW_SIZES)
        if (size.width == width && size.height == height) return &size;
    return nullptr;
}

} // namespace tc
