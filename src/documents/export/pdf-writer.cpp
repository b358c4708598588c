/*
 * Turns the page model into the bytes of a PDF through libharu. writePlanPdf creates the document,
 * adds a page for each model page and lets a PageDrawer draw its operations in order, so later
 * ones cover earlier ones. Images are loaded on first use into a map shared by all pages. Errors
 * gather in the HaruDocument, which is checked after each operation and around the save, and the
 * result carries either the bytes or an error text.
 */
#include "pdf-writer.h"

#include "haru-document.h"
#include "image-slots.h"
#include "win-ansi.h"

#include <map>
#include <string>
#include <variant>

namespace tc {

namespace {

// Rules of the documents are hairlines a little over half a point wide.
constexpr HPDF_REAL LINE_WIDTH = 0.5;
constexpr PageColour MISSING_IMAGE{225, 228, 232};

HPDF_REAL channel(std::uint8_t value) {
    return HPDF_REAL(value) / 255;
}

// Page model y runs down from the top edge; PDF y runs up from the bottom edge.
HPDF_REAL pdfY(double y) {
    // On a page 792 points high, a model y of 80 becomes 712.
    return HPDF_REAL(PAGE_HEIGHT - y);
}

// The visitor for page operations, with one overload for each kind. Each overload sets the colours
// it needs, so none depends on what was drawn before. It keeps references to the document, the
// image map and the image set, which must outlive it.
class PageDrawer {
  public:
    PageDrawer(HaruDocument& document, HPDF_Page page, std::map<std::string, HPDF_Image, std::less<>>& loaded,
               const PlanImages& images)
        : document_(document), page_(page), loaded_(loaded), images_(images) {}

    void operator()(const FillRect& r) {
        // The colour is set before the rectangle because libharu refuses colour changes once a
        // path has begun.
        HPDF_Page_SetRGBFill(page_, channel(r.colour.r), channel(r.colour.g), channel(r.colour.b));
        // PDF places a rectangle by its lower left corner, so the model's bottom edge, y + height,
        // is the one converted.
        HPDF_Page_Rectangle(page_, HPDF_REAL(r.x), pdfY(r.y + r.height), HPDF_REAL(r.width),
                            HPDF_REAL(r.height));
        HPDF_Page_Fill(page_);
    }

    void operator()(const StrokeLine& l) {
        HPDF_Page_SetRGBStroke(page_, channel(l.colour.r), channel(l.colour.g), channel(l.colour.b));
        HPDF_Page_SetLineWidth(page_, LINE_WIDTH);
        HPDF_Page_MoveTo(page_, HPDF_REAL(l.x1), pdfY(l.y1));
        HPDF_Page_LineTo(page_, HPDF_REAL(l.x2), pdfY(l.y2));
        HPDF_Page_Stroke(page_);
    }

    void operator()(const DrawText& t) {
        const std::string encoded = toWinAnsi(t.text);
        if (encoded.empty()) return;
        HPDF_Page_BeginText(page_);
        HPDF_Page_SetFontAndSize(page_, t.face == FontFace::bold ? document_.bold() : document_.regular(),
                                 HPDF_REAL(t.size));
        HPDF_Page_SetRGBFill(page_, channel(t.colour.r), channel(t.colour.g), channel(t.colour.b));
        HPDF_REAL x = HPDF_REAL(t.x);
        if (t.align != TextAlign::left) {
            // TextWidth measures in the page's current font, so the font must be set first.
            // TextOut starts at the left end: right-aligned text 30 points wide at x 96 starts at
            // 66, centred text at 81.
            const HPDF_REAL width = HPDF_Page_TextWidth(page_, encoded.c_str());
            x -= t.align == TextAlign::right ? width : width / 2;
        }
        HPDF_Page_TextOut(page_, x, pdfY(t.y), encoded.c_str());
        HPDF_Page_EndText(page_);
    }

    void operator()(const DrawImage& i) {
        // The image made for this box, or else one image of the key for every box.
        HPDF_Image image = imageNamed(imageSlotName(i));
        if (!image) image = imageNamed(i.key);
        // An image that is not in the set leaves a plain box of the same size, and the document
        // goes on.
        if (!image) {
            (*this)(FillRect{i.x, i.y, i.width, i.height, MISSING_IMAGE});
            return;
        }
        HPDF_Page_DrawImage(page_, image, HPDF_REAL(i.x), pdfY(i.y + i.height), HPDF_REAL(i.width),
                            HPDF_REAL(i.height));
    }

  private:
    // The image of `key`, loaded on first use; null when the set has no such image.
    HPDF_Image imageNamed(const std::string& key) {
        if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
        HPDF_Image image = nullptr;
        if (auto jpeg = images_.find(key); jpeg != images_.end()) {
            image = HPDF_LoadJpegImageFromMem(document_.get(),
                                              reinterpret_cast<const HPDF_BYTE*>(jpeg->second.data()),
                                              HPDF_UINT(jpeg->second.size()));
            // Data that is present but unreadable fails the document, unlike a missing key, and
            // the drawing loop then stops.
            if (!image) document_.fail("cannot read the JPEG image " + key);
        }
        // A null is stored too, so a missing key is searched for in the set once and not again for
        // each box.
        loaded_.emplace(key, image);
        return image;
    }

    HaruDocument& document_;
    HPDF_Page page_;
    std::map<std::string, HPDF_Image, std::less<>>& loaded_;
    const PlanImages& images_;
};

HPDF_Date pdfDate(std::time_t time) {
    // The tm fields count years from 1900 and months from 0, hence the additions. The 'Z' marks
    // the time as UTC, which gmtime_r gives.
    std::tm utc{};
    gmtime_r(&time, &utc);
    HPDF_Date date{};
    date.year = utc.tm_year + 1900;
    date.month = utc.tm_mon + 1;
    date.day = utc.tm_mday;
    date.hour = utc.tm_hour;
    date.minutes = utc.tm_min;
    date.seconds = utc.tm_sec;
    date.ind = 'Z';
    return date;
}

// The finished file out of libharu's memory stream.
std::string savedBytes(HaruDocument& document) {
    // The save fills the stream whose size is read next, so it must come first. `size` goes in as
    // the room in the buffer and comes back as the bytes read; a short read counts as a failure
    // and gives an empty string.
    if (HPDF_SaveToStream(document.get()) != HPDF_OK) return {};
    std::string bytes(HPDF_GetStreamSize(document.get()), '\0');
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    if (bytes.empty() ||
        HPDF_ReadFromStream(document.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK ||
        size != bytes.size())
        return {};
    return bytes;
}

} // namespace

PdfBytes writePlanPdf(const PlanDocument& planDocument, const PlanImages& images,
                      const PdfMetadata& metadata) {
    HaruDocument document;
    if (document.failed()) return {{}, document.error()};
    HPDF_Doc doc = document.get();
    // Set before any page is added, because libharu chooses a page's compression when it creates
    // the page.
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, toWinAnsi(metadata.creator).c_str());
    if (metadata.created) HPDF_SetInfoDateAttr(doc, HPDF_INFO_CREATION_DATE, pdfDate(*metadata.created));

    // Declared outside the page loop so that an image used on several pages is loaded into the
    // file once.
    std::map<std::string, HPDF_Image, std::less<>> loaded;
    for (const Page& page : planDocument.pages) {
        HPDF_Page pdfPage = HPDF_AddPage(doc);
        if (!pdfPage) break;
        HPDF_Page_SetSize(pdfPage, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
        PageDrawer drawer(document, pdfPage, loaded, images);
        for (const PageOp& op : page.ops) {
            std::visit(drawer, op);
            if (document.failed()) break;
        }
        if (document.failed()) break;
    }
    std::string bytes = document.failed() ? std::string() : savedBytes(document);
    // Checked again because saving can itself raise an error. Empty bytes without a recorded error
    // get a message of their own, so a failed write does not come back without a reason.
    if (document.failed() || bytes.empty()) {
        std::string error = "cannot write the PDF: ";
        error.append(document.failed() ? document.error() : "libharu returned no bytes");
        return {{}, error};
    }
    return {std::move(bytes), {}};
}

} // namespace tc
