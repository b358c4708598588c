/*
 * Runs the flagging of a problem in the view and opens the report form and the issue list. Flag
 * mode goes from startFlagIssue through drawing and a note to captureAnnotatedScreenshot, and the
 * upload's reply leads to endFlag; flagging_ and capturing_ decide which calls take effect on the
 * way. What the program knows, such as the still, configuration, camera and tracker pages, comes
 * in through hooks, tested before use or given a default in the constructor. Positions over the
 * window are worked out in place, which also runs when the window is resized.
 */
#include "issue-tools.h"

#include "issues-list-dialog.h"
#include "widgets/theme.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tc {

namespace {

// The flag's confirmation stays this long, then the line shows what it showed before.
constexpr int FLASH_MS = 3000;
constexpr int BANNER_TOP = 64;
constexpr int BANNER_MIN_WIDTH = 460; // preferred least width; it narrows to its content's beside panels
constexpr int BANNER_BOTTOM = 96;     // above the flash line

// Encodes in memory: the buffer writes into `bytes`. The conversion copies by length, so zero
// bytes within the PNG are kept.
std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Keys typed in the note belong to the note: none reaches the workspace's shortcuts.
class NoteField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // Qt offers a key as ShortcutOverride before it matches shortcuts. Accepting it makes the key
    // arrive as an ordinary key press here instead of triggering one.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        // QLineEdit ignores keys it has no use for, and an ignored key would travel on to the
        // parent widgets.
        event->accept();
    }
};

} // namespace

// Without a log from the caller, the object creates a buffer and a feed for it. Members are
// initialised in the order of their declaration, so ownLog_ has to be declared before ownFeed_ and
// log_, which both use it.
IssueTools::IssueTools(QWidget* window, QWidget* view, ServiceAccess service, const LogBuffer* log,
                       Hooks hooks)
    : QObject(window), window_(window), view_(view), service_(std::move(service)),
      ownLog_(log ? nullptr : std::make_unique<LogBuffer>()),
      ownFeed_(log ? nullptr : std::make_unique<LogBufferFeed>(*ownLog_)), log_(log ? *log : *ownLog_),
      hooks_(std::move(hooks)) {
    // Hooks left empty get a default here. Later code relies on it: openUrl is called without a
    // test when the tracker's pages are opened.
    if (!hooks_.openUrl)
        hooks_.openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)); };
    if (!hooks_.copyImage)
        hooks_.copyImage = [](const QImage& image) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!clipboard || image.isNull()) return false;
            clipboard->setImage(image);
            // Success is judged by reading the clipboard back, since setImage reports nothing.
            return clipboard->mimeData() && clipboard->mimeData()->hasImage();
        };
    if (!hooks_.showPage)
        hooks_.showPage = [](const std::string& html, const std::string& name) {
            // Named after the digits of the number only, so no answer of the service names a path.
            QString digits;
            // Keeps at most 18 digits: "../12a7" becomes "127" and the file issue-127.html, while
            // a name without digits gives issue-page.html.
            for (char c : name)
                if (c >= '0' && c <= '9' && digits.size() < 18) digits += QChar(c);
            const QDir folder(QDir::tempPath() + "/tavish-corrow-issues");
            QFile file(folder.filePath("issue-" + (digits.isEmpty() ? QString("page") : digits) + ".html"));
            // Evaluated from left to right, so the folder exists before the file is opened in it.
            // Truncating removes the rest of a longer page written earlier, and comparing the
            // count catches a partial write.
            if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(html.data(), qint64(html.size())) != qint64(html.size())) {
                logMessage("diagnostics",
                           "The filed issue's page could not be written: " + file.errorString().toStdString(),
                           LogLevel::Warn);
                return;
            }
            // Closing flushes what is still buffered, so the browser finds the complete page.
            file.close();
            QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()));
        };
    // Only browser addresses leave the program, whoever asks.
    hooks_.openUrl = [open = std::move(hooks_.openUrl)](const QString& url) {
        if (isBrowserAddress(url.toStdString())) open(url);
    };

    // A child of the view, unlike the banner and the flash line, so its geometry is simply the
    // view's rect and its strokes are in the view's coordinates.
    layer_ = new AnnotationLayer(view);

    banner_ = new QWidget(window);
    applyTheme(banner_);
    setRole(banner_, "panel");
    banner_->setAttribute(Qt::WA_StyledBackground);
    auto* bannerLayout = new QVBoxLayout(banner_);
    bannerLayout->setContentsMargins(14, 10, 14, 10);
    bannerLayout->setSpacing(8);
    QLabel* prompt = makeLabel("Circle the issue, add a note, then Capture", "dimmed", banner_);
    prompt->setAlignment(Qt::AlignCenter);
    bannerLayout->addWidget(prompt);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    note_ = new NoteField(banner_);
    note_->setPlaceholderText("What's wrong? (optional)");
    note_->setMinimumWidth(180);
    capture_ = makeButton("Capture", ButtonStyle::Primary, banner_);
    cancel_ = makeButton("Cancel", ButtonStyle::Outline, banner_);
    row->addWidget(note_, 1);
    row->addWidget(capture_);
    row->addWidget(cancel_);
    bannerLayout->addLayout(row);
    banner_->hide();
    connect(capture_, &QPushButton::clicked, this, &IssueTools::captureAnnotatedScreenshot);
    connect(cancel_, &QPushButton::clicked, this, &IssueTools::cancelFlagIssue);

    flash_ = new QLabel(window);
    // Lets clicks pass through the line to whatever lies under it.
    flash_->setAttribute(Qt::WA_TransparentForMouseEvents);
    flash_->setStyleSheet("font-family: monospace; font-size: 13px;");
    flash_->hide();

    // Filled only after the defaults and the address check above are in place, so the dialog's
    // copy of openUrl is the checked one.
    IssueReportDialog::Hooks reportHooks{
        .systemInfo = [this] { return systemInfo(); },
        .stateLink = hooks_.stateLink,
        .openUrl = hooks_.openUrl,
        .showPage = hooks_.showPage,
        .screenshotRequest =
            [this](std::string png, std::string_view description) {
                // Configuration, view and camera are read when the dialog builds the upload, not
                // when the picture was taken.
                return debugScreenshotRequest(baseAddress(), std::move(png),
                                              hooks_.config ? hooks_.config() : Json::object(),
                                              hooks_.view ? hooks_.view() : std::string(),
                                              hooks_.camera ? hooks_.camera() : FlagCamera{}, description);
            }};
    report_ = new IssueReportDialog(service_, std::move(reportHooks), window);
    list_ = new IssuesListDialog(service_, window);
    // Lets eventFilter see the window's resizes without subclassing the window.
    window->installEventFilter(this);
}

std::string IssueTools::baseAddress() const {
    return service_.baseAddress ? service_.baseAddress() : std::string();
}

SystemInfo IssueTools::systemInfo() const {
    return collectSystemInfo(hooks_.systemFacts ? hooks_.systemFacts() : SystemFacts{}, log_);
}

void IssueTools::startFlagIssue() {
    // Starting again while already flagging acts as the Capture button, so one command can both
    // begin and finish a flag.
    if (flagging_) return captureAnnotatedScreenshot();
    flagging_ = true;
    layer_->setGeometry(view_->rect());
    layer_->setActive(true);
    banner_->show();
    // After show, because place skips a banner that is not visible.
    place();
    if (hooks_.showFlagging) hooks_.showFlagging(true);
}

void IssueTools::cancelFlagIssue() {
    // A capture under way ends flag mode itself once its request has finished.
    if (capturing_) return;
    endFlag();
}

// Switching the layer off also erases the strokes, so a capture must have composed its image
// before this runs. The note's text is left alone.
void IssueTools::endFlag() {
    flagging_ = false;
    layer_->setActive(false);
    banner_->hide();
    if (hooks_.showFlagging) hooks_.showFlagging(false);
}

void IssueTools::captureAnnotatedScreenshot() {
    // Does nothing outside flag mode, and nothing while an upload is under way, so a repeated
    // command cannot send the same flag twice.
    if (!flagging_ || capturing_) return;
    const QImage frame = hooks_.renderStill ? hooks_.renderStill() : QImage();
    QImage image = frame.isNull() ? QImage() : layer_->composeOver(frame);
    if (!service_.client) {
        logMessage("diagnostics", "Failed to save debug screenshot: no issue service is set up",
                   LogLevel::Error);
        // Without a service there is no reply to wait for, so flag mode ends here at once.
        return endFlag();
    }
    const FlagCamera camera = hooks_.camera ? hooks_.camera() : FlagCamera{};
    // A missing still does not stop the flag: the image is then null, the PNG string empty, and
    // the note, configuration, view and camera are sent all the same.
    MultipartRequest request = debugScreenshotRequest(
        baseAddress(), image.isNull() ? std::string() : pngBytes(image),
        hooks_.config ? hooks_.config() : Json::object(), hooks_.view ? hooks_.view() : std::string(), camera,
        note_->text().toStdString());
    // Raised before the request goes out and lowered in its reply. In between, cancelFlagIssue
    // does nothing and the banner's note and buttons are disabled.
    capturing_ = true;
    banner_->setEnabled(false);
    service_.client->postMultipart(std::move(request), [this,
                                                        guard = QPointer<QWidget>(banner_)](HttpReply reply) {
        // The guard becomes null when the banner is deleted with the window, and the reply is then
        // dropped.
        if (!guard) return;
        capturing_ = false;
        banner_->setEnabled(true);
        // A failure is only logged, with no flash, and flag mode ends in either case.
        const FlagOutcome outcome = readFlagReply(reply);
        if (outcome.saved)
            flash(outcome.path.empty() ? QString("Flagged")
                                       : "Flagged: " + QString::fromStdString(outcome.path),
                  "#66ff66");
        else
            logMessage("diagnostics", "Failed to save debug screenshot: " + outcome.error, LogLevel::Error);
        // The note stays for the next flag.
        endFlag();
    });
}

void IssueTools::flash(const QString& text, const QString& colour) {
    const QString before = flash_->text(), beforeStyle = flash_->styleSheet();
    const bool wasShown = flash_->isVisible();
    flash_->setText(text);
    flash_->setStyleSheet("font-family: monospace; font-size: 13px; color: " + colour + ";");
    flash_->adjustSize();
    flash_->show();
    // The line must have its new size and be visible by now: place centres it by its width and
    // skips it while hidden.
    place();
    const int mine = ++flashes_;
    // The label is the timer's context, so the timer goes away with it.
    QTimer::singleShot(FLASH_MS, flash_, [this, mine, before, beforeStyle, wasShown] {
        if (mine != flashes_) return; // a newer confirmation owns the line now
        flash_->setText(before);
        flash_->setStyleSheet(beforeStyle);
        flash_->setVisible(wasShown);
    });
}

void IssueTools::openIssueReport() {
    report_->openIssueReport();
}

void IssueTools::copyViewToClipboard(const QImage& frame) {
    // The notice below promises a picture on the clipboard, so it is shown only after the hook has
    // reported success.
    if (frame.isNull() || !hooks_.copyImage || !hooks_.copyImage(frame)) return;
    if (hooks_.prompts)
        hooks_.prompts->notice("Screenshot copied to clipboard. Paste it into the bug report.", {}, {});
}

void IssueTools::fileBugReport() {
    // The still is rendered before a browser or a dialog opens, and both routes below use this one
    // picture.
    const QImage frame = hooks_.renderStill ? hooks_.renderStill() : QImage();
    const IssueTrackerPages pages = hooks_.trackerPages ? hooks_.trackerPages() : IssueTrackerPages{};
    const SystemFacts facts = hooks_.systemFacts ? hooks_.systemFacts() : SystemFacts{};
    // Counted before the route is chosen, so a form that is opened and then cancelled counts as
    // well.
    if (hooks_.track) hooks_.track("bug_report_filed", Json::object());
    if (isBrowserAddress(pages.newIssuePage)) {
        hooks_.openUrl(
            QString::fromStdString(bugReportAddress(pages.newIssuePage, facts.config, facts.agent)));
        copyViewToClipboard(frame);
        return;
    }
    // No outside tracker: the program's own report dialog takes the report instead, and sends the
    // picture with it, since nothing can be pasted into it.
    report_->openIssueReport();
    // Has to follow the opening, which drops any picture attached before.
    if (!frame.isNull()) report_->attachScreenshot(pngBytes(frame));
}

void IssueTools::viewIssues() {
    const IssueTrackerPages pages = hooks_.trackerPages ? hooks_.trackerPages() : IssueTrackerPages{};
    // The tracker's own list is preferred when it has a browser address; otherwise the built-in
    // list opens.
    if (isBrowserAddress(pages.issueList)) return hooks_.openUrl(QString::fromStdString(pages.issueList));
    list_->open();
}

void IssueTools::place(int panelsRight) {
    panelsRight_ = panelsRight;
    // Outside flag mode the layer is hidden and keeps its old size; startFlagIssue sizes it anew.
    if (flagging_) layer_->setGeometry(view_->rect());
    if (banner_->isVisible()) {
        banner_->adjustSize();
        const int wanted = std::max(banner_->sizeHint().width(), BANNER_MIN_WIDTH);
        // At the top beside the panels when it fits there at its least width; else at the bottom
        // of the window, clear of the panels' headers and pins.
        const bool beside = window_->width() - panelsRight - 32 >= banner_->minimumSizeHint().width();
        const int left = beside ? panelsRight : 0;
        // In a window 1200 wide with panels up to 300 and a least width of 400, 868 px are free,
        // so the banner stays beside them: 460 wide, at x = 300 + (900 - 460) / 2 = 520. In a
        // window 700 wide only 368 are free, so it moves to the bottom, 460 wide at x = 120.
        const int width = std::min(wanted, window_->width() - left - 32);
        banner_->setFixedWidth(width);
        // The height is fitted after the width is fixed, as the position at the bottom is computed
        // from it.
        banner_->adjustSize();
        banner_->move(left + (window_->width() - left - width) / 2,
                      beside ? BANNER_TOP : window_->height() - BANNER_BOTTOM - banner_->height());
        banner_->raise();
    }
    // The workspace raises its own overlays on every layout; an open dialog stays above them.
    for (QWidget* dialog : std::initializer_list<QWidget*>{report_, list_})
        if (dialog->isVisible()) dialog->raise();
    if (flash_->isVisible()) {
        flash_->adjustSize();
        // The line ends 56 px above the window's bottom and a banner at the bottom ends 96 px
        // above it, which leaves 40 px for the line's height.
        flash_->move((window_->width() - flash_->width()) / 2, window_->height() - 56 - flash_->height());
        // Raised last, so the confirmation lies above the banner and an open dialog too.
        flash_->raise();
    }
}

bool IssueTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) place();
    // The event is only observed: returning false lets the window handle its own resize.
    return false;
}

} // namespace tc
