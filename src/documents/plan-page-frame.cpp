/*
 * Appends drawing operations to a page and uses them for the header and footer shared by the
 * plan's pages. PageWriter keeps only a reference to its page, so the page must outlive it, and
 * operations are stored in the order of the calls. Both frame functions measure the fixed texts of
 * a line first and then shorten the variable one to the room left.
 */
#include "plan-page-frame.h"

#include "json-text.h"
#include "text-wrapping.h"

#include <algorithm>
#include <utility>

namespace tc {

namespace {

// Space kept between two texts of one line when the left one has to be shortened.
constexpr double TEXT_GAP = 12;

} // namespace

std::string quantityText(double count, std::string_view unit) {
    std::string text = plainNumberText(count);
    if (!unit.empty()) {
        text.push_back(' ');
        text.append(unit);
    }
    return text;
}

void PageWriter::text(std::string text, double x, double y, FontFace face, double size, PageColour colour,
                      TextAlign align) {
    page_.ops.emplace_back(DrawText{std::move(text), x, y, face, size, colour, align});
}

void PageWriter::image(std::string_view key, double x, double y, double width, double height) {
    page_.ops.emplace_back(DrawImage{std::string(key), x, y, width, height});
}

void PageWriter::fill(double x, double y, double width, double height, PageColour colour) {
    page_.ops.emplace_back(FillRect{x, y, width, height, colour});
}

void PageWriter::line(double x1, double y1, double x2, double y2, PageColour colour) {
    page_.ops.emplace_back(StrokeLine{x1, y1, x2, y2, colour});
}

void drawPageHeader(Page& page, const PageFrameTexts& texts, const TextMeasure& measure) {
    PageWriter w(page);
    // The band goes in ahead of the texts that lie on it.
    w.fill(0, 0, PAGE_WIDTH, 60, PLAN_HEADER_BAND);
    w.text("TAVISH CORROW", PLAN_LEFT, 24, FontFace::bold, 11, PLAN_ACCENT);
    const double subtitleWidth = measure(texts.subtitle, FontFace::regular, 9);
    // A subtitle 60 points wide leaves the title 576 - 60 - 12 - 36 = 468. The limit at 0 covers a
    // subtitle that takes the whole line. Measured faces and sizes must match the drawn ones, or
    // the texts could meet.
    const double titleRoom = std::max(0.0, PLAN_RIGHT - subtitleWidth - TEXT_GAP - PLAN_LEFT);
    w.text(fitText(texts.title, titleRoom, FontFace::bold, 16, measure), PLAN_LEFT, 44, FontFace::bold, 16,
           PLAN_TITLE);
    w.text(std::string(texts.subtitle), PLAN_RIGHT, 44, FontFace::regular, 9, PLAN_SUBTITLE,
           TextAlign::right);
}

void drawPageFooter(Page& page, const PageFrameTexts& texts, const TextMeasure& measure) {
    PageWriter w(page);
    constexpr double baseline = PAGE_HEIGHT - 18;
    std::string generated = "Generated ";
    generated.append(texts.date);
    // The date is centred, so only half its width reaches to the left: at 100 points wide it
    // leaves 306 - 50 - 12 - 36 = 208 for the name and its suffix.
    const double nameRoom = PLAN_CENTRE - measure(generated, FontFace::regular, 8) / 2 - TEXT_GAP - PLAN_LEFT;
    std::string suffix = " — ";
    suffix.append(texts.documentName);
    // The suffix's width is taken off before fitting, and the suffix is added afterwards, so only
    // the design's name is shortened and the document's name stays whole.
    std::string name =
        fitText(texts.designName, std::max(0.0, nameRoom - measure(suffix, FontFace::regular, 8)),
                FontFace::regular, 8, measure);
    name.append(suffix);
    w.text(std::move(name), PLAN_LEFT, baseline, FontFace::regular, 8, PLAN_MUTED);
    w.text(std::move(generated), PLAN_CENTRE, baseline, FontFace::regular, 8, PLAN_MUTED, TextAlign::centre);
    std::string pageText = "Page ";
    pageText.append(std::to_string(texts.pageNumber));
    pageText.append(" of ");
    pageText.append(std::to_string(texts.pageCount));
    w.text(std::move(pageText), PLAN_RIGHT, baseline, FontFace::regular, 8, PLAN_MUTED, TextAlign::right);
}

} // namespace tc
