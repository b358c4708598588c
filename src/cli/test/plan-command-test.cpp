// `plan` under a real X display: the 17-page PDF to a file or standard output, every template,
// bad input as status 2 and an output that cannot be written as status 1, each with one line on
// standard error and nothing left under the name.
#include "ci-environment.h"
#include "pdf-tools.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tc::test::PdfFile;

// Status is -1 when the process did not end normally, so a crash can never pass as one of the
// expected exit codes. The output is kept as raw bytes because it may be a PDF, which is not text.
struct CliRun {
    int status;
    std::string out, err;
};

// `display`: nullptr keeps the caller's DISPLAY, "" removes it. `stdoutFile` sends standard output
// there instead of capturing it.
CliRun runCli(const QStringList& arguments, const QByteArray& input = {}, const char* display = nullptr,
              const QString& stdoutFile = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display && !*display) environment.remove("DISPLAY");
    process.setProcessEnvironment(environment);
    // With a redirect there is nothing left to capture, so `out` comes back empty whatever the
    // tool printed.
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.start(TC_CLI_PATH, arguments);
    process.write(input);
    // Ends standard input. Without it a run given "-" would go on waiting for more of the record,
    // and the wait below has no time limit.
    process.closeWriteChannel();
    // -1 switches off the default limit of 30 seconds, so a slow rendering run is not cut short
    // and read as a failure.
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Counts line ends, not lines of text: a message without its final newline counts 0, so a test for
// 1 also requires the newline.
int lines(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

class PlanCommand : public ::testing::Test {
  protected:
    // Both FAIL and GTEST_SKIP return from here at once and keep the test body from running. A
    // machine without a display therefore skips these tests, while CI reports them as failed.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            if (tc::runningInCi()) FAIL() << "CI is set but there is no X display";
            GTEST_SKIP() << "needs an X display";
        }
        ASSERT_TRUE(dir.isValid());
    }
    // Small views: the layout does not depend on their size, and the software renderer is quick.
    const QStringList small{"--size", "280x180"};
    QTemporaryDir dir;
};

// The first part proves the summary on standard output and the page count for each template; the
// second feeds a record through standard input and looks for its values in the text of the PDF.
TEST_F(PlanCommand, WritesTheSeventeenPagePlanOfEachTemplateAndOfALeanTo) {
    for (const char* id : {"garden-shed", "workshop", "lean-to", "test", "large-barn"}) {
        const QString path = dir.filePath(QString(id) + ".pdf");
        const CliRun run = runCli(QStringList{"plan", "--template", id, "--out", path} + small);
        EXPECT_EQ(run.status, 0) << id << ": " << run.err;
        // The path is compared as typed, without JSON escapes, and the match stops before the byte
        // count, which may vary.
        EXPECT_TRUE(run.out.starts_with("{\"out\":\"" + path.toStdString() + "\",\"pages\":17,\"bytes\":"))
            << run.out;
        EXPECT_EQ(run.err, "") << id;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << id;
        PdfFile pdf(file.readAll().toStdString());
        EXPECT_TRUE(pdf.passesQpdfCheck()) << id;
        // The run of spaces is part of the match, so this depends on the column layout of the info
        // text as well as on the number.
        EXPECT_NE(pdf.info().find("Pages:           17"), std::string::npos) << id;
        EXPECT_NE(pdf.text().find("Page 17 of 17"), std::string::npos) << id;
    }
    // A single-slope roof from a record on standard input.
    const QString leanTo = dir.filePath("lean-to-record.pdf");
    // "-" stands where a file name would, and the JSON after the argument list is what runCli
    // writes to standard input.
    const CliRun run = runCli(QStringList{"plan", "-", "--out", leanTo} + small,
                              R"({"ROOF_TYPE": "shed", "WIDTH": 8, "DEPTH": 6, "NAME": "Wood store"})");
    EXPECT_EQ(run.status, 0) << run.err;
    QFile file(leanTo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = PdfFile(file.readAll().toStdString()).text();
    EXPECT_NE(text.find("• Roof type: Shed"), std::string::npos);
    EXPECT_NE(text.find("Wood store — Build Plan"), std::string::npos);
}

TEST_F(PlanCommand, OutDashWritesThePdfAloneToStandardOutput) {
    const CliRun run = runCli(QStringList{"plan", "--out", "-"} + small);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The very first bytes must be the PDF header: a summary or a log line printed ahead of it
    // would corrupt the file for whoever pipes it. ASSERT stops here, so the PDF tools are not run
    // on something else.
    ASSERT_TRUE(run.out.starts_with("%PDF-"));
    PdfFile pdf(run.out);
    EXPECT_TRUE(pdf.passesQpdfCheck());
    EXPECT_NE(pdf.info().find("Pages:           17"), std::string::npos);
}

TEST_F(PlanCommand, BadInputGivesOneLineAndStatusTwo) {
    const QString out = dir.filePath("never.pdf");
    // One fault per case, from a missing --out through a size with zero width ("0x10") to a
    // template and a file that do not exist.
    const QStringList cases[] = {
        {"plan"},
        {"plan", "--out", out, "--size", "0x10"},
        {"plan", "--out", out, "--size", "wide"},
        {"plan", "--out", out, "--template", "nope"},
        {"plan", "--out", out, "--view", "framing"},
        {"plan", "--out", out, dir.filePath("missing.json")},
        {"plan", "--out", out, "-"}, // standard input holds invalid JSON
    };
    for (const QStringList& arguments : cases) {
        // Each run is sent the same cut-off record, but only the last case names standard input as
        // its source.
        const CliRun run = runCli(arguments, "{\"WIDTH\":");
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_TRUE(run.out.empty()) << what;
        EXPECT_EQ(lines(run.err), 1) << what << ": " << run.err;
    }
    // The cases that name an output share this one path, so a single check after the loop covers
    // them together.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(PlanCommand, AnOutputThatCannotBeWrittenGivesOneLineAndStatusOneAndLeavesNothing) {
    // A file that no run below names as its output. It has to come through with its content
    // intact, and it is closed here so that the bytes are on disk and it can be reopened for
    // reading at the end.
    QFile existing(dir.filePath("kept.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the old plan");
    existing.close();
    // Three different ways to fail: the parent folder is missing, the target is itself a folder,
    // and /dev/full, the Linux device that can be opened but refuses every write for lack of
    // space.
    const struct {
        QString out;
        std::string message;
    } cases[] = {
        {dir.filePath("no/such/folder/plan.pdf"), ": No such file or directory"},
        {dir.path(), ": it is a folder"},
        {"/dev/full", ": No space left on device"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(QStringList{"plan", "--out", c.out} + small);
        EXPECT_EQ(run.status, 1) << c.out.toStdString();
        EXPECT_TRUE(run.out.empty()) << c.out.toStdString();
        // Compares the whole of standard error, so a second line or a missing newline fails as
        // surely as a wrong reason.
        EXPECT_EQ(run.err, "cannot write " + c.out.toStdString() + c.message + "\n");
    }
    // The same full device, now behind standard output: the message has to name the stream, since
    // there is no path to show.
    const CliRun toFull = runCli(QStringList{"plan", "--out", "-"} + small, {}, nullptr, "/dev/full");
    EXPECT_EQ(toFull.status, 1);
    EXPECT_EQ(toFull.err, "cannot write standard output: No space left on device\n");
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "the old plan");
    // The folder must list the old file alone. A `no` folder created on the way to the first
    // case's path would show up here as a second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"kept.pdf"});
}

// A plain TEST on purpose: the fixture's SetUp would skip or fail it on a machine without a
// display, while this case removes DISPLAY itself and so runs anywhere.
TEST(PlanCommandWithoutDisplay, SaysSoOnOneLineAndExitsTwo) {
    QTemporaryDir dir;
    const CliRun run = runCli({"plan", "--out", dir.filePath("x.pdf")}, {}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "plan needs an X display: DISPLAY is not set\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

} // namespace
