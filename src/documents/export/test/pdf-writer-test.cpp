// The libharu writer on small hand-made page models, read back by qpdf and poppler: structure,
// page size, texts in WinAnsi, alignment by measured width, images, and reproducible bytes.
#include "haru-text-measure.h"
#include "pdf-tools.h"
#include "pdf-writer.h"
#include "plan-capture-images.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace tc {
namespace {

using test::PdfFile;

constexpr PageColour INK{40, 40, 50};

std::string smallJpeg() {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor(70, 128, 179));
    return encodePlanJpeg(image);
}

PlanDocument sampleDocument() {
    PlanDocument document;
    document.pages.resize(2);
    Page& first = document.pages[0];
    first.ops.emplace_back(FillRect{0, 0, 612, 60, {20, 30, 44}});
    first.ops.emplace_back(StrokeLine{36, 86, 576, 86, {120, 130, 140}});
    first.ops.emplace_back(DrawText{"Left 10' × 16' — 160 ft² • a · b 16\" O.C.", 36, 100, FontFace::regular,
                                    10, INK, TextAlign::left});
    first.ops.emplace_back(DrawText{"Rightmost", 576, 200, FontFace::bold, 16, INK, TextAlign::right});
    first.ops.emplace_back(DrawText{"Centred", 306, 300, FontFace::regular, 8, INK, TextAlign::centre});
    first.ops.emplace_back(DrawImage{"photo", 36, 400, 200, 100});
    first.ops.emplace_back(DrawImage{"absent", 300, 400, 200, 100});
    document.pages[1].ops.emplace_back(DrawImage{"photo", 36, 80, 540, 297});
    document.pages[1].ops.emplace_back(
        DrawText{"Second page", 36, 774, FontFace::regular, 8, INK, TextAlign::left});
    return document;
}

// The box of the first word `word` in pdftotext -bbox output: xMin, xMax and yMax (from the top).
std::optional<std::array<double, 3>> wordBox(const std::string& boxes, const std::string& word) {
    const std::regex pattern(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" + word +
        "</word>");
    std::smatch match;
    if (!std::regex_search(boxes, match, pattern)) return std::nullopt;
    return std::array<double, 3>{std::stod(match[1]), std::stod(match[2]), std::stod(match[3])};
}

TEST(PdfWriter, PagesTextsAndImagesAsAViewerReadsThem) {
    const PdfBytes pdf = writePlanPdf(sampleDocument(), {{"photo", smallJpeg()}}, {});
    ASSERT_EQ(pdf.error, "");
    ASSERT_TRUE(pdf.bytes.starts_with("%PDF-"));
    PdfFile file(pdf.bytes);
    EXPECT_TRUE(file.passesQpdfCheck());
    const std::string info = file.info();
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Tavish Corrow"), std::string::npos) << info;
    EXPECT_EQ(info.find("CreationDate"), std::string::npos) << "no date unless given";

    const std::string text = file.text();
    EXPECT_NE(text.find("Left 10' × 16' — 160 ft² • a · b 16\" O.C."), std::string::npos) << text;
    EXPECT_NE(text.find("Second page"), std::string::npos) << text;

    // Left texts start at x, right ones end there, centred ones straddle it; y is the baseline.
    const std::string boxes = file.wordBoxes();
    const auto left = wordBox(boxes, "Left"), right = wordBox(boxes, "Rightmost"),
               centred = wordBox(boxes, "Centred");
    ASSERT_TRUE(left && right && centred) << boxes;
    EXPECT_NEAR((*left)[0], 36, 0.5);
    EXPECT_NEAR((*right)[1], 576, 0.5);
    EXPECT_NEAR(((*centred)[0] + (*centred)[1]) / 2, 306, 0.5);
    EXPECT_NEAR((*right)[2], 200, 5); // the box's bottom includes the descent below the baseline

    // One image object for the key however often it is placed; the missing one is a grey box.
    const std::string images = file.imageList();
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 2) << images; // two header lines
    EXPECT_NE(images.find("jpeg"), std::string::npos) << images;
}

TEST(PdfWriter, TheSameDocumentGivesTheSameBytesAndTheCreationDateIsTheGivenOne) {
    PdfMetadata metadata;
    metadata.created = 1700000000; // 2023-11-14 22:13:20 UTC
    const PdfBytes a = writePlanPdf(sampleDocument(), {{"photo", smallJpeg()}}, metadata);
    const PdfBytes b = writePlanPdf(sampleDocument(), {{"photo", smallJpeg()}}, metadata);
    ASSERT_EQ(a.error, "");
    EXPECT_TRUE(a.bytes == b.bytes);
    EXPECT_NE(a.bytes.find("/CreationDate (D:20231114221320Z"), std::string::npos);
}

TEST(PdfWriter, AnImageLibharuCannotReadIsAnErrorNotACrash) {
    const PdfBytes pdf = writePlanPdf(sampleDocument(), {{"photo", "not a JPEG at all"}}, {});
    EXPECT_TRUE(pdf.bytes.empty());
    EXPECT_TRUE(pdf.error.starts_with("cannot write the PDF: ")) << pdf.error;
}

TEST(HaruTextMeasure, MeasuresHelveticaInWinAnsi) {
    const TextMeasure measure = haruTextMeasure();
    // Helvetica's digits are 556/1000 em wide, "W" 944 regular and bold; "—" 1000.
    EXPECT_DOUBLE_EQ(measure("0123", FontFace::regular, 10), 4 * 5.56);
    EXPECT_DOUBLE_EQ(measure("W", FontFace::bold, 10), 9.44);
    EXPECT_DOUBLE_EQ(measure("—", FontFace::regular, 10), 10);
    EXPECT_GT(measure("Bold text", FontFace::bold, 10), measure("Bold text", FontFace::regular, 10));
    EXPECT_EQ(measure("", FontFace::regular, 10), 0);
}

} // namespace
} // namespace tc
