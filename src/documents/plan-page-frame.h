// What every page of the build plan shares: its colours, its margin and width, the header band
// and the footer, and a small writer that appends drawing operations to a page.
#pragma once

#include "page-model.h"

#include <string>
#include <string_view>

namespace tc {

inline constexpr PageColour PLAN_ACCENT{56, 238, 124};
inline constexpr PageColour PLAN_HEADER_BAND{20, 30, 44};
inline constexpr PageColour PLAN_BODY{40, 40, 50};
inline constexpr PageColour PLAN_MUTED{120, 130, 140};
inline constexpr PageColour PLAN_SUBTITLE{180, 190, 200};
inline constexpr PageColour PLAN_TITLE{255, 255, 255};

inline constexpr double PLAN_LEFT = 36;
inline constexpr double PLAN_RIGHT = 576;
inline constexpr double PLAN_CENTRE = 306;
inline constexpr int PLAN_PAGE_COUNT = 17;

// A count with its unit ("13 sheets"), or the count alone when the unit is empty.
std::string quantityText(double count, std::string_view unit);

// Appends operations to one page.
class PageWriter {
  public:
    explicit PageWriter(Page& page) : page_(page) {}
    void text(std::string text, double x, double y, FontFace face, double size, PageColour colour,
              TextAlign align = TextAlign::left);
    void image(std::string_view key, double x, double y, double width, double height);
    void fill(double x, double y, double width, double height, PageColour colour);
    void line(double x1, double y1, double x2, double y2, PageColour colour);

  private:
    Page& page_;
};

// The texts of the header and footer of one page.
struct PageFrameTexts {
    std::string_view title;
    std::string_view subtitle;
    std::string_view designName;
    std::string_view date;
    int pageNumber; // from 1
    int pageCount = PLAN_PAGE_COUNT;
    std::string_view documentName = "Build Plan"; // after the design's name in the footer
};

// The header band with the brand line, the title and the subtitle. A title that would run into
// the subtitle is shortened with "…" (only a design name can be that long).
void drawPageHeader(Page& page, const PageFrameTexts& texts, const TextMeasure& measure);

// The footer: "{name} — {document}", "Generated {date}" and "Page {n} of {count}". A name that
// would run into the date is shortened with "…".
void drawPageFooter(Page& page, const PageFrameTexts& texts, const TextMeasure& measure);

} // namespace tc
