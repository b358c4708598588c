// The page model of a printed document: what each page draws, as a list of drawing operations in
// page coordinates. Composing a document (which texts, where, in which font) is plain C++ over this
// model and is tested without a PDF; the PDF writer only replays the operations.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tc {

// US Letter portrait in points. Coordinates run from the top-left corner, y downwards.
inline constexpr double PAGE_WIDTH = 612;
inline constexpr double PAGE_HEIGHT = 792;

struct PageColour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const PageColour&, const PageColour&) = default;
};

// The standard Helvetica faces; no font is embedded.
enum class FontFace { regular, bold };

// Which point of the text the anchor is: its start, its centre or its end (on the baseline).
enum class TextAlign { left, centre, right };

// A rectangle filled with one colour; (x, y) is its top-left corner.
struct FillRect {
    double x = 0, y = 0, width = 0, height = 0;
    PageColour colour;
    friend bool operator==(const FillRect&, const FillRect&) = default;
};

// A straight line of the hairline width every rule of the documents uses.
struct StrokeLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PageColour colour;
    friend bool operator==(const StrokeLine&, const StrokeLine&) = default;
};

// One line of text, UTF-8; the writer converts it to the fonts' encoding. (x, y) is the baseline
// anchor given by `align`; `size` is in points.
struct DrawText {
    std::string text;
    double x = 0, y = 0;
    FontFace face = FontFace::regular;
    double size = 10;
    PageColour colour;
    TextAlign align = TextAlign::left;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

// An image stretched into a box whose top-left corner is (x, y). `key` names the image in the
// document's image set (PlanImages).
struct DrawImage {
    std::string key;
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

using PageOp = std::variant<FillRect, StrokeLine, DrawText, DrawImage>;

struct Page {
    std::vector<PageOp> ops; // drawn in order, later over earlier
};

struct PlanDocument {
    std::vector<Page> pages;
};

// The images a document places, JPEG bytes keyed by the name its DrawImage operations use.
using PlanImages = std::map<std::string, std::string, std::less<>>;

// Width in points of a UTF-8 text set in `face` at `size` points. Text wrapping and the fitting of
// long names need the fonts' metrics, which only the PDF writer's library knows; the composition
// takes them through this seam and the tests give it a fake.
using TextMeasure = std::function<double(std::string_view text, FontFace face, double size)>;

} // namespace tc
