// The issue tools in the window, on the offscreen platform: the report dialog's flow against a
// fake service, and a flag's picture and form.
#include "fake-http-client.h"
#include "issue-tools.h"
#include "issues-list-dialog.h"
#include "scripted-prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using test::FakeHttpClient;
using test::Prompt;
using testing::HasSubstr;

// Drops the markup of a label, so a test compares the words a user reads, whatever tags surround
// them.
QString plain(const QLabel* label) {
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// A window with a 200 × 100 "3D view" whose frames are 400 × 200 device pixels of solid blue.
struct Fixture {
    // The client and the log are declared ahead of the window, so they are destroyed after it and
    // still exist while the window deletes its child widgets.
    FakeHttpClient client;
    LogBuffer log;
    QWidget window;
    QWidget* view = new QWidget(&window);
    std::vector<QString> opened;
    std::vector<std::string> events;
    bool flagShown = false;
    IssueTools* tools = nullptr;
    IssueTrackerPages pages;
    test::ScriptedPrompts prompts;
    // Read through a lambda on each call, so a test may set it after the fixture is built.
    std::string base; // the service's address; "" for the in-process service
    std::vector<std::pair<std::string, std::string>> shownPages; // html, name

    // The hooks capture this, so they read and write the fixture's own members: a test changes
    // `pages` or `base` to steer the tools and reads `opened`, `events` and `shownPages` to see
    // what they did.
    Fixture() {
        window.resize(800, 600);
        view->setGeometry(0, 0, 200, 100);
        IssueTools::Hooks hooks;
        hooks.renderStill = [] {
            QImage frame(400, 200, QImage::Format_ARGB32);
            frame.fill(QColor(0, 0, 255));
            return frame;
        };
        hooks.systemFacts = [] { return SystemFacts{.platform = "linux", .config = Json{{"WIDTH", 10}}}; };
        hooks.stateLink = [] { return std::string("https://tc.example/?config=abc"); };
        hooks.config = [] { return Json{{"WIDTH", 10}}; };
        hooks.view = [] { return std::string("framing"); };
        hooks.camera = [] { return FlagCamera{{1, 2, 3}, {4, 5, 6}}; };
        hooks.track = [this](std::string_view event, const Json&) { events.emplace_back(event); };
        hooks.showFlagging = [this](bool on) { flagShown = on; };
        hooks.trackerPages = [this] { return pages; };
        hooks.openUrl = [this](const QString& url) { opened.push_back(url); };
        // The clipboard accepts each picture here; the notice about the copied view depends on
        // that success.
        hooks.copyImage = [](const QImage&) { return true; };
        hooks.prompts = &prompts;
        hooks.showPage = [this](const std::string& html, const std::string& name) {
            shownPages.emplace_back(html, name);
        };
        tools = new IssueTools(&window, view, ServiceAccess{&client, [this] { return base; }}, &log,
                               std::move(hooks));
        // A child widget counts as visible only while its window is shown, so the isVisible()
        // checks need this.
        window.show();
    }

    IssueReportDialog& dialog() { return *tools->reportDialog(); }
};

// Sends one left-button mouse event straight to the target, with `at` in the target's own
// coordinates. The held buttons are the state after the event: still the left one for a press or a
// move, none for a release. sendEvent returns after the event is handled, so its effect can be
// checked at once.
void press(QWidget* target, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The first opening is dirtied with a title and the feature choice, so the second one proves that
// opening resets the form and does not merely start out empty.
TEST(IssueReportDialog, OpensEmptyAsABugWithTheDebugInfoTakenNow) {
    Fixture f;
    f.dialog().openIssueReport();
    f.dialog().titleField()->setText("left over");
    f.dialog().featureChoice()->setChecked(true);
    EXPECT_EQ(f.dialog().descriptionField()->placeholderText(), "Describe the feature you'd like to see");
    // isVisibleTo leaves out whether the window itself is on screen: it asks whether the toggle,
    // or a parent below the window, is hidden.
    EXPECT_FALSE(f.dialog().debugToggle()->isVisibleTo(&f.window));

    f.dialog().closeIssueReport();
    f.dialog().openIssueReport();
    EXPECT_TRUE(f.dialog().isVisible());
    EXPECT_TRUE(f.dialog().bugChoice()->isChecked());
    EXPECT_EQ(f.dialog().titleField()->text(), "");
    EXPECT_EQ(f.dialog().titleField()->placeholderText(), "Brief summary");
    EXPECT_EQ(f.dialog().descriptionField()->placeholderText(), "What happened? What did you expect?");
    EXPECT_TRUE(f.dialog().debugToggle()->isVisibleTo(&f.window));
    EXPECT_FALSE(f.dialog().debugInfo()->isVisibleTo(&f.window)); // collapsed
    // Nothing was logged in this fixture, so the last section reads "(none)"; the first line comes
    // from the platform value of the systemFacts hook.
    EXPECT_TRUE(f.dialog().debugInfo()->toPlainText().endsWith("\n── Console Logs ──\n(none)"));
    EXPECT_TRUE(f.dialog().debugInfo()->toPlainText().startsWith("Platform: linux\n"));
}

// The title is trimmed before it is checked, so three spaces count as no title, and the refusal
// comes before any request is made.
TEST(IssueReportDialog, ATitleOfSpacesSendsNothing) {
    Fixture f;
    f.dialog().openIssueReport();
    f.dialog().titleField()->setText("   ");
    f.dialog().submitButton()->click();
    EXPECT_EQ(plain(f.dialog().status()), "Please enter a title.");
    EXPECT_THAT(f.dialog().status()->styleSheet().toStdString(), HasSubstr("#f66"));
    EXPECT_TRUE(f.client.sent().empty());
}

TEST(IssueReportDialog, AnswersOfTheServiceReachTheStatusLine) {
    struct Case {
        HttpReply reply;
        const char* status;
        const char* colour;
    };
    // A refusal's JSON detail takes the place of the bare status: 422 with a detail shows "title
    // too long", while 500 with plain text shows "Server error 500". A success status alone is not
    // enough, as the 200 with HTML shows. Status 0 means no HTTP answer came, and the text is then
    // the transport error.
    const Case cases[] = {
        {{201, R"({"url":"https://tracker.example/issues/9","number":9})", ""}, "Issue created: #9", "#6f6"},
        {{500, "Internal Server Error", ""}, "Failed: Server error 500", "#f66"},
        {{422, R"({"detail":"title too long"})", ""}, "Failed: title too long", "#f66"},
        {{200, "<html>not json", ""}, "Failed: the service's answer is not JSON", "#f66"},
        {{0, "", "Connection refused"}, "Failed: Connection refused", "#f66"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.log.append("warn", "[network] slow");
        f.dialog().openIssueReport();
        f.dialog().titleField()->setText("  Roof floats ");
        f.dialog().descriptionField()->setPlainText("It hovers.");
        f.dialog().submitButton()->click();
        // The fake client answers only when reply() is called, so the state between sending and
        // answer can be checked here. The disabled button keeps a second click from filing the
        // same report twice.
        EXPECT_EQ(plain(f.dialog().status()), "Submitting...");
        EXPECT_FALSE(f.dialog().submitButton()->isEnabled());

        ASSERT_EQ(f.client.sent().size(), 1u);
        const auto& request = std::get<JsonRequest>(f.client.sent()[0]);
        EXPECT_EQ(request.path, "/api/tc/issues");
        const Json body = Json::parse(request.body);
        // The spaces around "  Roof floats " are cut in the request, and the prefix names the kind
        // of report.
        EXPECT_EQ(body["title"], "[Tavish Corrow Bug] Roof floats");
        const std::string text = body["body"].get<std::string>();
        EXPECT_THAT(text, HasSubstr("## Description\nIt hovers.\n## Reproduce\n"
                                    "[Open app in this exact state](https://tc.example/?config=abc)"));
        // Only the end of the log line is matched, since what stands before the closing bracket is
        // not fixed by the test.
        EXPECT_THAT(text, HasSubstr("] warn: [network] slow"));

        f.client.reply(c.reply);
        EXPECT_EQ(plain(f.dialog().status()), c.status) << c.reply.body;
        EXPECT_THAT(f.dialog().status()->styleSheet().toStdString(), HasSubstr(c.colour));
        // The button comes back after success and failure alike. The field check below expects the
        // title with its spaces, so trimming must touch only the text that is sent.
        EXPECT_TRUE(f.dialog().submitButton()->isEnabled());
        // A refusal leaves the form filled for another try.
        EXPECT_EQ(f.dialog().titleField()->text(), "  Roof floats ");
    }
}

TEST(IssueReportDialog, TheIssueLinkOpensOnlyBrowserAddresses) {
    // None but the https address may reach openUrl. The path "/issues/9" has no scheme, and this
    // fixture has no service address to put before it, so the browser gets nothing for it either.
    const std::pair<const char*, bool> cases[] = {
        {"https://tracker.example/issues/9", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"/issues/9", false},
    };
    for (const auto& [url, opens] : cases) {
        Fixture f;
        f.dialog().openIssueReport();
        f.dialog().titleField()->setText("x");
        f.dialog().submitButton()->click();
        f.client.reply({201, Json{{"url", url}, {"number", 9}}.dump(), ""});
        // The link carries just "#issue", so the address that opens has to come from the stored
        // reply, not from the link.
        emit f.dialog().status()->linkActivated("#issue");
        EXPECT_EQ(f.opened.size(), opens ? 1u : 0u) << url;
        if (opens) {
            EXPECT_EQ(f.opened[0], url);
        }
    }
}

// The service may answer the page of a filed issue as a path of its own: under its address when it
// has one, else fetched from the in-process service and shown from a file.
TEST(IssueReportDialog, TheIssueLinkResolvesAPathAgainstTheService) {
    struct Case {
        const char* base;
        const char* url;
        const char* opened;  // "" for none
        const char* fetched; // the in-process path asked for; "" for none
        HttpReply page{};
        bool shown = false;
    };
    // The first two rows differ in the slash that ends the service's address, and both must give
    // exactly one slash at the join. A full address ignores the base. With no base, a path
    // starting with a slash is fetched in-process, while "issues/1" is neither opened nor fetched.
    const Case cases[] = {
        {"https://svc.example/", "/issues/3", "https://svc.example/issues/3", ""},
        {"https://svc.example", "/issues/3", "https://svc.example/issues/3", ""},
        {"https://svc.example", "https://tracker.example/issues/9", "https://tracker.example/issues/9", ""},
        {"", "/issues/1", "", "/issues/1", {200, "<html>issue 1</html>", ""}, true},
        {"", "/issues/1", "", "/issues/1", {404, R"({"detail":"no such issue"})", ""}, false},
        {"", "issues/1", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.url);
        Fixture f;
        f.base = c.base;
        f.dialog().openIssueReport();
        f.dialog().titleField()->setText("x");
        f.dialog().submitButton()->click();
        f.client.reply({201, Json{{"url", c.url}, {"number", 1}}.dump(), ""});
        emit f.dialog().status()->linkActivated("#issue");
        EXPECT_EQ(f.opened, *c.opened ? std::vector<QString>{c.opened} : std::vector<QString>{});
        // The first request is the report itself; a second exists only when the page is fetched.
        // This is an ASSERT because the next lines index the second request.
        ASSERT_EQ(f.client.sent().size(), *c.fetched ? 2u : 1u);
        if (!*c.fetched) continue;
        EXPECT_EQ(std::get<GetRequest>(f.client.sent()[1]).path, c.fetched);
        f.client.reply(c.page);
        // A fetched page is shown only when the fetch succeeded: the 404 row asks for the same
        // path and shows nothing.
        EXPECT_EQ(f.shownPages.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            // The page goes on unchanged, and the issue number 1 from the reply becomes the name
            // "1".
            EXPECT_EQ(f.shownPages[0], std::make_pair(c.page.body, std::string("1")));
        }
    }
}

// The state link and the debug sections belong to bug reports; a feature request carries only its
// description, so without one the body is empty.
TEST(IssueReportDialog, AFeatureRequestWithoutDescriptionHasAnEmptyBody) {
    Fixture f;
    f.dialog().openIssueReport();
    f.dialog().featureChoice()->setChecked(true);
    f.dialog().titleField()->setText("Loft");
    f.dialog().submitButton()->click();
    const Json body = Json::parse(std::get<JsonRequest>(f.client.sent().at(0)).body);
    EXPECT_EQ(body["body"], "");
    EXPECT_EQ(body["labels"], Json::array({"quillfen", "enhancement"}));
}

TEST(FlagIssue, CaptureSendsTheViewWithTheStrokesWhereTheyWereDrawn) {
    Fixture f;
    f.tools->startFlagIssue();
    EXPECT_TRUE(f.flagShown);
    EXPECT_TRUE(f.tools->banner()->isVisible());
    AnnotationLayer* layer = f.tools->annotationLayer();
    // The view stands at the window's origin, so its rect equals its place in the window, and
    // layer points are view points.
    EXPECT_EQ(layer->geometry(), f.view->rect());
    // A horizontal stroke across the middle of the 200 × 100 layer, from x 50 to 150 at y 50.
    press(layer, QEvent::MouseButtonPress, {50, 50});
    press(layer, QEvent::MouseMove, {100, 50});
    press(layer, QEvent::MouseMove, {150, 50});
    press(layer, QEvent::MouseButtonRelease, {150, 50});
    f.tools->noteField()->setText("gap at the ridge");
    f.tools->captureButton()->click();

    ASSERT_EQ(f.client.sent().size(), 1u);
    const auto& form = std::get<MultipartRequest>(f.client.sent()[0]);
    EXPECT_EQ(form.path, "/api/tc/debug-screenshot");
    std::vector<std::string> names;
    for (const MultipartPart& part : form.parts) names.push_back(part.name);
    // ElementsAre checks order as well as names, which the indexes 1 to 4 below rely on.
    EXPECT_THAT(names, testing::ElementsAre("image", "config", "view", "camera", "description"));
    EXPECT_EQ(form.parts[1].bytes, R"({"WIDTH":10})");
    EXPECT_EQ(form.parts[2].bytes, "framing");
    EXPECT_EQ(form.parts[3].bytes, R"({"pos":[1,2,3],"target":[4,5,6]})");
    EXPECT_EQ(form.parts[4].bytes, "gap at the ridge");

    QImage png;
    // Decoding the part proves it is a real PNG. Its size must be the frame's 400 × 200, not the
    // layer's 200 × 100.
    ASSERT_TRUE(png.loadFromData(QByteArray::fromStdString(form.parts[0].bytes), "PNG"));
    ASSERT_EQ(png.size(), QSize(400, 200));
    // Layer points double on the device-pixel frame: the stroke lies along y 100, x 100 to 300.
    for (int x : {110, 200, 290}) EXPECT_EQ(png.pixelColor(x, 100), QColor(0xff, 0x33, 0x33)) << x;
    // (20, 100) and (350, 100) lie on the stroke's own row but beyond its ends at 100 and 300, so
    // they catch a stroke that is too long; the other two lie well above and below it.
    for (QPoint away : {QPoint(200, 20), QPoint(20, 100), QPoint(350, 100), QPoint(200, 180)})
        EXPECT_EQ(png.pixelColor(away), QColor(0, 0, 255)) << away.x() << "," << away.y();

    // Flag mode lasts until the service has answered.
    EXPECT_TRUE(f.tools->flagging());
    // The path in the answer is what the flash line shows. Only this answer ends flag mode, hides
    // the layer and empties its strokes.
    f.client.reply({200, R"({"path":"screenshots/a.png"})", ""});
    EXPECT_EQ(f.tools->flashLine()->text(), "Flagged: screenshots/a.png");
    EXPECT_THAT(f.tools->flashLine()->styleSheet().toStdString(), HasSubstr("#66ff66"));
    EXPECT_FALSE(f.tools->flagging());
    EXPECT_FALSE(f.flagShown);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(layer->strokes().empty());
    // Unlike the strokes, the typed note stays in its field after a capture.
    EXPECT_EQ(f.tools->noteField()->text(), "gap at the ridge");
}

TEST(FlagIssue, AFailedUploadOnlyReachesTheLogAndEndsFlagMode) {
    Fixture f;
    // The fixture hands the tools a log of its own, so the test has to feed it; messages written
    // while the feed lives can then be found in f.log.
    LogBufferFeed feed(f.log);
    f.tools->startFlagIssue();
    f.tools->startFlagIssue(); // a second press captures
    // Two starts give one upload: the first enters flag mode, the second acts as Capture.
    ASSERT_EQ(f.client.sent().size(), 1u);
    f.client.reply({0, "", "Host not found"});
    EXPECT_FALSE(f.tools->flagging());
    // The flash line is for success; a failure is told through the log alone.
    EXPECT_FALSE(f.tools->flashLine()->isVisible());
    EXPECT_THAT(f.log.excerpt(),
                HasSubstr("error: [diagnostics] Failed to save debug screenshot: Host not found"));
}

TEST(FlagIssue, CancellingAndStartingAgainShowsAnEmptyLayer) {
    Fixture f;
    f.tools->startFlagIssue();
    press(f.tools->annotationLayer(), QEvent::MouseButtonPress, {10, 10});
    press(f.tools->annotationLayer(), QEvent::MouseButtonRelease, {10, 10});
    // A press and a release at the same point, with no move between them, already make one stroke.
    EXPECT_EQ(f.tools->annotationLayer()->strokes().size(), 1u);
    f.tools->cancelButton()->click();
    EXPECT_FALSE(f.tools->flagging());
    EXPECT_FALSE(f.tools->banner()->isVisible());
    f.tools->startFlagIssue();
    EXPECT_TRUE(f.tools->annotationLayer()->strokes().empty());
    // Cancelling discards the drawing without sending it, and starting again sends nothing either.
    EXPECT_TRUE(f.client.sent().empty());
}

// The fixture's tracker pages are unset, so the report dialog takes the browser's place. The usage
// event is recorded on this path too.
TEST(BugReport, WithoutATrackerTheReportDialogOpensWithTheViewCopied) {
    Fixture f;
    f.tools->fileBugReport();
    EXPECT_TRUE(f.dialog().isVisible());
    EXPECT_EQ(f.events, std::vector<std::string>{"bug_report_filed"});
    EXPECT_TRUE(f.opened.empty());
}

// The report dialog cannot take a pasted picture, so the view goes with the report: uploaded
// first, then named in the body; a failed upload files the report without it. Nothing tells the
// user to paste.
TEST(BugReport, WithoutATrackerTheViewIsSentWithTheReport) {
    // Each pair holds the answer to the upload and the text the report must then contain; nullptr
    // means it must have no screenshot section.
    const std::pair<HttpReply, const char*> uploads[] = {
        {{200, R"({"path":"screenshots/s1.png"})", ""}, "## Screenshot\nscreenshots/s1.png\n## Reproduce"},
        {{500, "", ""}, nullptr},
    };
    for (const auto& [upload, section] : uploads) {
        Fixture f;
        f.tools->fileBugReport();
        EXPECT_TRUE(f.prompts.shown().empty());
        EXPECT_TRUE(f.dialog().hasScreenshot());
        f.dialog().titleField()->setText("Roof");
        f.dialog().submitButton()->click();
        // One request so far: the report waits for the upload's answer, because its body names the
        // path that answer brings.
        ASSERT_EQ(f.client.sent().size(), 1u);
        const auto& form = std::get<MultipartRequest>(f.client.sent()[0]);
        EXPECT_EQ(form.path, "/api/tc/debug-screenshot");
        ASSERT_EQ(form.parts.size(), 5u);
        // A PNG file starts with one non-text byte followed by the letters "PNG", hence the
        // substring from 1.
        EXPECT_EQ(form.parts[0].bytes.substr(1, 3), "PNG");
        EXPECT_EQ(form.parts[4].bytes, "bug report: Roof");
        f.client.reply(upload);
        // The report follows in both cases; a failed upload does not hold it back.
        ASSERT_EQ(f.client.sent().size(), 2u);
        const std::string body = Json::parse(std::get<JsonRequest>(f.client.sent()[1]).body)["body"];
        if (section) {
            EXPECT_THAT(body, HasSubstr(section));
        } else {
            EXPECT_THAT(body, testing::Not(HasSubstr("## Screenshot")));
        }
        // A new form starts without it.
        f.dialog().openIssueReport();
        EXPECT_FALSE(f.dialog().hasScreenshot());
    }
}

TEST(BugReport, WithATrackerItsPagesOpenInTheBrowser) {
    Fixture f;
    f.pages = {"https://tracker.example/new", "https://tracker.example/issues?label=quillfen"};
    // The expected prompt is queued before the call that raises it, and finished() afterwards
    // tells whether it was used.
    f.prompts.expect(Prompt::notice);
    f.tools->fileBugReport();
    EXPECT_TRUE(f.prompts.finished()) << "the view on the clipboard is announced";
    ASSERT_EQ(f.opened.size(), 1u);
    // Both spellings are accepted because "%2A" is the percent-encoded "*", and a browser's
    // address may carry either with the same meaning.
    EXPECT_TRUE(f.opened[0].startsWith("https://tracker.example/new?title=Bug%20Report&body=%2A%2ABug") ||
                f.opened[0].startsWith("https://tracker.example/new?title=Bug%20Report&body=**Bug"))
        << f.opened[0].toStdString();
    EXPECT_FALSE(f.dialog().isVisible());
    f.tools->viewIssues();
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[1], "https://tracker.example/issues?label=quillfen");
    // With a tracker set, neither action contacts the service.
    EXPECT_TRUE(f.client.sent().empty());

    // A page that is not a browser address counts as none.
    f.pages = {"javascript:alert(1)", "file:///tmp/list"};
    // The unusable list page sends viewIssues() to the service's own list: the opened addresses
    // stay at 2, and the requests go from 0 to 1.
    f.tools->viewIssues();
    EXPECT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.client.sent().size(), 1u);
}

// The reply lists issue 1 before issue 2, so finding 2 in row 0 proves the order was turned round.
// Numbers arrive as JSON numbers and are shown as text; the date is shown as received.
TEST(ViewIssues, WithoutATrackerTheServiceListIsShownNewestFirst) {
    Fixture f;
    f.tools->viewIssues();
    ASSERT_EQ(f.client.sent().size(), 1u);
    EXPECT_EQ(std::get<GetRequest>(f.client.sent()[0]).path, "/api/tc/issues");
    f.client.reply(
        {200,
         R"([{"number":1,"title":"Old","created":"2026-01-01T00:00:00Z"},{"number":2,"title":"New","created":"2026-02-01T00:00:00Z"}])",
         ""});
    QTableWidget* table = f.tools->issuesList()->table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "2");
    EXPECT_EQ(table->item(0, 1)->text(), "New");
    EXPECT_EQ(table->item(1, 2)->text(), "2026-01-01T00:00:00Z");
}

} // namespace
} // namespace tc

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor picks the platform plugin; offscreen lets
    // the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a live QApplication, so it is made before the tests run and lasts until main
    // returns.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
