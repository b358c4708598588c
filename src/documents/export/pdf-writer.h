// Writes a page model as a PDF with libharu: US Letter pages, the standard Helvetica faces in
// WinAnsi encoding, JPEG images. The output depends only on its inputs, so the same document
// gives the same bytes.
#pragma once

#include "page-model.h"

#include <ctime>
#include <optional>
#include <string>

namespace tc {

struct PdfMetadata {
    std::string creator = "Tavish Corrow";
    // The document's creation time (UTC); nothing leaves it out.
    std::optional<std::time_t> created;
};

struct PdfBytes {
    std::string bytes; // the whole file; empty on failure
    std::string error; // what failed, when bytes is empty
};

// The PDF of `document`. Each image key is loaded once however many pages place it; a key missing
// from `images` is drawn as a light grey box. Texts are converted from UTF-8 to WinAnsi; right and
// centred texts are placed by the font's measured width. A JPEG libharu cannot read, or any other
// library failure, gives an error naming it, never an exception.
PdfBytes writePlanPdf(const PlanDocument& document, const PlanImages& images, const PdfMetadata& metadata);

} // namespace tc
