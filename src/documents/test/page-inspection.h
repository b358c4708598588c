// Reading a composed page back in the tests: its texts and images, found by content.
#pragma once

#include "page-model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tc::test {

template <typename Op> std::vector<Op> opsOf(const Page& page) {
    std::vector<Op> found;
    for (const PageOp& op : page.ops)
        if (const Op* typed = std::get_if<Op>(&op)) found.push_back(*typed);
    return found;
}

inline std::vector<DrawText> textsOf(const Page& page) {
    return opsOf<DrawText>(page);
}

inline std::vector<DrawImage> imagesOf(const Page& page) {
    return opsOf<DrawImage>(page);
}

// The one text op with exactly this text; a test failure and a blank op when there is none or
// more than one.
inline DrawText textOn(const Page& page, std::string_view text) {
    std::vector<DrawText> matches;
    for (const DrawText& t : textsOf(page))
        if (t.text == text) matches.push_back(t);
    EXPECT_EQ(matches.size(), 1u) << "text \"" << text << "\"";
    return matches.empty() ? DrawText{} : matches.front();
}

inline bool hasText(const Page& page, std::string_view text) {
    for (const DrawText& t : textsOf(page))
        if (t.text == text) return true;
    return false;
}

// Every operation's extent between the header band and the footer, inside the paper's width.
inline void expectInsideTheBody(const Page& page, std::string_view title) {
    for (const PageOp& op : page.ops) {
        std::visit(
            [&](const auto& o) {
                using Op = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<Op, StrokeLine>) {
                    EXPECT_GE(std::min(o.x1, o.x2), 0) << title;
                    EXPECT_LE(std::max(o.x1, o.x2), PAGE_WIDTH) << title;
                    EXPECT_GE(std::min(o.y1, o.y2), 70) << title;
                    EXPECT_LE(std::max(o.y1, o.y2), 750) << title;
                } else if constexpr (std::is_same_v<Op, FillRect>) {
                    EXPECT_GE(o.x, 0) << title;
                    EXPECT_LE(o.x + o.width, PAGE_WIDTH) << title;
                    EXPECT_GE(o.y, 70) << title;
                    EXPECT_LE(o.y + o.height, 750) << title;
                } else if constexpr (std::is_same_v<Op, DrawText>) {
                    EXPECT_GE(o.y, 70) << title << " " << o.text;
                    EXPECT_LE(o.y, 750) << title << " " << o.text;
                }
            },
            op);
    }
}

// Where a text stands and how it is set, compared in one go.
struct Placement {
    double x, y;
    FontFace face;
    double size;
    PageColour colour;
    TextAlign align = TextAlign::left;
};

inline void expectPlaced(const Page& page, std::string_view text, const Placement& want) {
    const DrawText t = textOn(page, text);
    EXPECT_EQ(t.x, want.x) << text;
    EXPECT_EQ(t.y, want.y) << text;
    EXPECT_EQ(t.face, want.face) << text;
    EXPECT_EQ(t.size, want.size) << text;
    EXPECT_EQ(t.colour, want.colour) << text;
    EXPECT_EQ(t.align, want.align) << text;
}

} // namespace tc::test
