// The PDF checks of the tests, by independent readers: qpdf for the file's structure, poppler's
// pdfinfo, pdftotext and pdfimages for what a viewer would see.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tc::test {

struct ToolRun {
    int status = -1;
    std::string out;
};

inline ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString()};
}

// A PDF in a file of its own, for the tools to read.
class PdfFile {
  public:
    explicit PdfFile(const std::string& bytes) {
        EXPECT_TRUE(dir_.isValid());
        path_ = dir_.filePath("document.pdf");
        std::ofstream(path_.toStdString(), std::ios::binary) << bytes;
    }
    const QString& path() const { return path_; }

    bool passesQpdfCheck() const { return runTool("qpdf", {"--check", path_}).status == 0; }
    std::string info() const { return runTool("pdfinfo", {path_}).out; }
    std::string text() const { return runTool("pdftotext", {"-enc", "UTF-8", path_, "-"}).out; }
    // The text of pages `first` to `last` (from 1) with its lines joined by spaces, so a sentence
    // wrapped over two lines reads as one.
    std::string pagesText(int first, int last) const {
        std::string text = runTool("pdftotext", {"-enc", "UTF-8", "-f", QString::number(first), "-l",
                                                 QString::number(last), path_, "-"})
                               .out;
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
    // Every word with its box, as pdftotext -bbox writes it (one <word xMin=.. > line a word).
    std::string wordBoxes() const { return runTool("pdftotext", {"-bbox", "-enc", "UTF-8", path_, "-"}).out; }
    std::string imageList() const { return runTool("pdfimages", {"-list", path_}).out; }

  private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace tc::test
