// An owned libharu document with its error reporting turned into values: libharu reports errors
// through a C callback, which must not throw through the library, so the callback only records
// the first error and every caller checks failed() after its calls.
#pragma once

#include <hpdf.h>

#include <string>

namespace tc {

class HaruDocument {
  public:
    HaruDocument();
    ~HaruDocument();
    HaruDocument(const HaruDocument&) = delete;
    HaruDocument& operator=(const HaruDocument&) = delete;

    // Null when libharu could not create the document (failed() is then true).
    HPDF_Doc get() const { return doc_; }
    bool failed() const { return !error_.empty(); }
    // The first error: "libharu error 0x1017 (detail 0)" or the like; "" when none.
    const std::string& error() const { return error_; }
    // Records a failure of our own, when a call returned nothing without reporting an error.
    void fail(const std::string& message);

    // The Helvetica faces in WinAnsi encoding; null after a failure.
    HPDF_Font regular() const { return regular_; }
    HPDF_Font bold() const { return bold_; }

  private:
    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* self);
    HPDF_Doc doc_ = nullptr;
    HPDF_Font regular_ = nullptr;
    HPDF_Font bold_ = nullptr;
    std::string error_;
};

} // namespace tc
