/*
 * Creates and frees one libharu document and turns the library's error callback into a stored
 * message. The constructor hands libharu the object's own address, which comes back to onError as
 * its user data, so the object has to stay where it was built.
 */
#include "haru-document.h"

#include <cstdio>

namespace tc {

HaruDocument::HaruDocument() : doc_(HPDF_New(&HaruDocument::onError, this)) {
    if (!doc_) {
        fail("libharu cannot create a document");
        return;
    }
    regular_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
    bold_ = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
    if ((!regular_ || !bold_) && !failed()) fail("libharu has no Helvetica");
}

HaruDocument::~HaruDocument() {
    if (doc_) HPDF_Free(doc_);
}

void HaruDocument::fail(const std::string& message) {
    // Keeps the first message only, as later errors often just follow from it.
    if (error_.empty()) error_ = message;
}

void HaruDocument::onError(HPDF_STATUS error, HPDF_STATUS detail, void* self) {
    char text[64];
    std::snprintf(text, sizeof text, "libharu error 0x%04X (detail %u)", unsigned(error), unsigned(detail));
    static_cast<HaruDocument*>(self)->fail(text);
}

} // namespace tc
