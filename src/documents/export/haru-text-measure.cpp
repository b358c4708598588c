/*
 * Builds a text-measuring function on a libharu document that is never saved, only asked for its
 * font metrics.
 */
#include "haru-text-measure.h"

#include "haru-document.h"
#include "win-ansi.h"

#include <memory>

namespace tc {

TextMeasure haruTextMeasure() {
    // Shared, because the returned closure must be copyable: the copies use this one document, and
    // the last of them frees it.
    auto document = std::make_shared<HaruDocument>();
    return [document](std::string_view text, FontFace face, double size) {
        const std::string encoded = toWinAnsi(text);
        HPDF_Font font = face == FontFace::bold ? document->bold() : document->regular();
        if (!font) return 0.6 * size * double(encoded.size());
        const HPDF_TextWidth width = HPDF_Font_TextWidth(
            font, reinterpret_cast<const HPDF_BYTE*>(encoded.data()), HPDF_UINT(encoded.size()));
        // libharu gives widths in thousandths of the font size: four digits of 556 make 2224,
        // which at size 10 is 22.24 points.
        return double(width.width) * size / 1000;
    };
}

} // namespace tc
