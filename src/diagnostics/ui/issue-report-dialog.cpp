/*
 * Builds the report form, sends what it holds through the service's client and shows the answer in
 * the status line. A submission runs from submitIssue, through an upload first if a bug has a
 * picture attached, to fileReport, whose reply ends in showFiled or in an error text. Replies
 * arrive later in callbacks, which do nothing once the dialog has been deleted. Optional hooks are
 * tested before use, and a missing one yields an empty value or no action.
 */
#include "issue-report-dialog.h"

#include "flag-request.h"
#include "log.h"

#include "widgets/theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr const char* ERROR_COLOUR = "#f66";
constexpr const char* SUCCESS_COLOUR = "#6f6";
constexpr const char* LINK_COLOUR = "#88ff88";
// A filed issue's number stays readable this long before the dialog closes.
constexpr int CLOSE_AFTER_FILED_MS = 3000;
constexpr int BOX_WIDTH = 480;

} // namespace

// The widgets are children of the box or of its debug section, so Qt deletes them with it and the
// raw pointers kept here own nothing.
IssueReportDialog::IssueReportDialog(ServiceAccess service, Hooks hooks, QWidget* window)
    : ModalOverlay(window, BOX_WIDTH, 0), service_(std::move(service)), hooks_(std::move(hooks)) {
    QWidget* frame = box();
    // The theme styles one-line fields only: the text areas and the type choice match them here.
    frame->setStyleSheet(
        "QPlainTextEdit { background: rgba(255, 255, 255, 0.06); color: white; border: 1px solid #3a4a60;"
        " border-radius: 4px; }"
        "QRadioButton { color: white; spacing: 6px; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px; border: 1px solid #c0c8d4; "
        "}"
        "QRadioButton::indicator:checked { background: #38ee7c; border: 1px solid #38ee7c; }");
    QVBoxLayout* layout = boxLayout();
    layout->addWidget(makeLabel("Report an Issue", "heading", frame));

    auto* types = new QHBoxLayout;
    bug_ = new QRadioButton("Bug", frame);
    feature_ = new QRadioButton("Feature Request", frame);
    // A button group is exclusive by default: checking one choice unchecks the other.
    auto* group = new QButtonGroup(frame);
    group->addButton(bug_);
    group->addButton(feature_);
    types->addWidget(bug_);
    types->addWidget(feature_);
    types->addStretch();
    layout->addLayout(types);
    // One button is enough to watch, since bug_ toggles on a switch in either direction.
    connect(bug_, &QRadioButton::toggled, this, [this] { updateIssueType(); });

    layout->addWidget(makeLabel("Title", "rowLabel", frame));
    title_ = new QLineEdit(frame);
    title_->setPlaceholderText("Brief summary");
    layout->addWidget(title_);

    layout->addWidget(makeLabel("Description", "rowLabel", frame));
    description_ = new QPlainTextEdit(frame);
    description_->setFixedHeight(110);
    layout->addWidget(description_);

    debugSection_ = new QWidget(frame);
    auto* debugLayout = new QVBoxLayout(debugSection_);
    debugLayout->setContentsMargins(0, 0, 0, 0);
    debugToggle_ = new QToolButton(debugSection_);
    debugToggle_->setText("Debug Info");
    debugToggle_->setCheckable(true);
    debugToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    debugToggle_->setArrowType(Qt::RightArrow);
    debugToggle_->setStyleSheet("QToolButton { border: none; background: transparent; color: #c0c8d4; }");
    debugInfo_ = new QPlainTextEdit(debugSection_);
    debugInfo_->setReadOnly(true);
    debugInfo_->setFixedHeight(160);
    debugInfo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    debugInfo_->hide();
    debugLayout->addWidget(debugToggle_);
    debugLayout->addWidget(debugInfo_);
    // Showing or hiding the text changes the height the box needs, so the box is placed again.
    connect(debugToggle_, &QToolButton::toggled, this, [this](bool open) {
        debugToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        debugInfo_->setVisible(open);
        place();
    });
    layout->addWidget(debugSection_);

    status_ = new QLabel(frame);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::RichText);
    // The link is opened here, after the address was checked, never by the label itself.
    status_->setOpenExternalLinks(false);
    connect(status_, &QLabel::linkActivated, this, &IssueReportDialog::openFiledIssue);
    layout->addWidget(status_);
    attachment_ = makeLabel("Screenshot of the 3D view attached", "dimmed", frame);
    attachment_->hide();
    // Inserted at the status line's index, which puts the attachment note between the debug
    // section and the status although it is created later.
    layout->insertWidget(layout->indexOf(status_), attachment_);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    actions->addStretch();
    cancel_ = makeButton("Cancel", ButtonStyle::Outline, frame);
    submit_ = makeButton("Submit Issue", ButtonStyle::Primary, frame);
    actions->addWidget(cancel_);
    actions->addWidget(submit_);
    layout->addLayout(actions);
    connect(cancel_, &QPushButton::clicked, this, &IssueReportDialog::closeIssueReport);
    connect(submit_, &QPushButton::clicked, this, &IssueReportDialog::submitIssue);
}

// Bug is the fallback: with neither button checked, as before the first opening, the answer is
// still bug.
IssueType IssueReportDialog::type() const {
    return feature_->isChecked() ? IssueType::feature : IssueType::bug;
}

void IssueReportDialog::openIssueReport() {
    // Makes a close timer left from an earlier filing stale, because showFiled compares the number
    // it captured with this one.
    ++opening_;
    const SystemInfo info = hooks_.systemInfo ? hooks_.systemInfo() : SystemInfo{};
    debugInfo_->setPlainText(QString::fromStdString(debugInfoText(info)));
    title_->clear();
    description_->clear();
    status_->clear();
    filedUrl_.clear();
    filedNumber_.clear();
    screenshot_.clear();
    attachment_->hide();
    // Unchecking emits toggled only if the section was open; the handler then hides the text and
    // turns the arrow back.
    debugToggle_->setChecked(false);
    bug_->setChecked(true);
    // Called directly because setChecked emits nothing when "Bug" was already chosen, and the
    // placeholder and debug section must match in that case too.
    updateIssueType();
    showOverlay();
    title_->setFocus();
}

// Only hides the form. A request under way is not cancelled, and its reply still runs its
// callback.
void IssueReportDialog::closeIssueReport() {
    hide();
}

void IssueReportDialog::updateIssueType() {
    const bool bug = type() == IssueType::bug;
    description_->setPlaceholderText(bug ? "What happened? What did you expect?"
                                         : "Describe the feature you'd like to see");
    debugSection_->setVisible(bug);
    // While the form is hidden there is nothing to lay out; openIssueReport gets here before it
    // shows the overlay.
    if (isVisible()) place();
}

// A null `colour` removes the label's own style, so the text falls back to the inherited colour,
// as for "Submitting...".
void IssueReportDialog::showStatus(const QString& text, const char* colour) {
    status_->setStyleSheet(colour ? QString("color: %1;").arg(colour) : QString());
    // The label renders rich text, so an error holding "<b>" would be read as markup unless it is
    // escaped.
    status_->setText(text.toHtmlEscaped());
}

void IssueReportDialog::submitIssue() {
    // Trimmed before the check, so a title made of blanks counts as missing.
    const std::string title = trimmedText(title_->text().toStdString());
    const std::string description = trimmedText(description_->toPlainText().toStdString());
    if (title.empty()) {
        showStatus("Please enter a title.", ERROR_COLOUR);
        return;
    }
    // Checked here for the whole submission: fileReport uses the client without asking again.
    if (!service_.client) {
        showStatus("Failed: no issue service is set up", ERROR_COLOUR);
        return;
    }
    // Keeps a second click from filing the same report twice. The button comes back in
    // fileReport's reply, so every way on from here has to end there.
    submit_->setEnabled(false);
    showStatus("Submitting...", nullptr);
    const IssueType kind = type();
    // A picture goes only with a bug: one attached before the user switched to "Feature Request"
    // is not uploaded, and the report is filed at once with an empty path.
    if (kind != IssueType::bug || screenshot_.empty() || !hooks_.screenshotRequest)
        return fileReport(kind, title, description, {});
    // The picture goes first, so the report can say where the service keeps it; a failed upload
    // only costs the report its picture.
    MultipartRequest upload = hooks_.screenshotRequest(screenshot_, "bug report: " + title);
    // Type, title and description are captured by value, so typing in the form during the upload
    // does not change the report that follows it.
    service_.client->postMultipart(std::move(upload), [this, kind, title, description,
                                                       guard = QPointer<QWidget>(this)](HttpReply reply) {
        // The reply may come after the window and this dialog are gone; the guard is null then and
        // no member is touched.
        if (!guard) return;
        const FlagOutcome outcome = readFlagReply(reply);
        if (!outcome.saved)
            logMessage("diagnostics", "Failed to attach the screenshot to the report: " + outcome.error,
                       LogLevel::Error);
        fileReport(kind, title, description, outcome.saved ? outcome.path : std::string());
    });
}

void IssueReportDialog::attachScreenshot(std::string png) {
    // An empty string takes the picture away again and hides its note.
    screenshot_ = std::move(png);
    attachment_->setVisible(!screenshot_.empty());
    if (isVisible()) place();
}

void IssueReportDialog::fileReport(IssueType kind, const std::string& title, const std::string& description,
                                   const std::string& screenshot) {
    // Taken again now: the log and the design may have moved on since the dialog opened.
    const SystemInfo info = hooks_.systemInfo ? hooks_.systemInfo() : SystemInfo{};
    // The state link is asked for only for a bug; a feature request goes out with an empty one.
    const std::string link = kind == IssueType::bug && hooks_.stateLink ? hooks_.stateLink() : std::string();
    JsonRequest request = issueRequest(service_.baseAddress ? service_.baseAddress() : std::string(), kind,
                                       title, description, link, info, screenshot);
    service_.client->postJson(std::move(request), [this, guard = QPointer<QWidget>(this)](HttpReply reply) {
        if (!guard) return;
        const IssueOutcome outcome = readIssueReply(reply);
        if (outcome.filed)
            showFiled(outcome);
        else
            showStatus("Failed: " + QString::fromStdString(outcome.message), ERROR_COLOUR);
        // Reached after success and failure alike, so a failed report can be corrected and sent
        // again.
        submit_->setEnabled(true);
    });
}

// issuePageOf sorts the filed address by the service's base address: a browser page goes to the
// openUrl hook, a page of the service is fetched and handed to showPage, and for anything else the
// click does nothing.
void IssueReportDialog::openFiledIssue() {
    const IssuePage page =
        issuePageOf(filedUrl_.toStdString(), service_.baseAddress ? service_.baseAddress() : std::string());
    if (page.kind == IssuePage::Kind::browser) {
        if (hooks_.openUrl) hooks_.openUrl(QString::fromStdString(page.address));
        return;
    }
    if (page.kind != IssuePage::Kind::service || !service_.client || !hooks_.showPage) return;
    // The number is copied at the click, because reopening the form clears filedNumber_ before a
    // slow reply arrives.
    service_.client->get({.path = page.address}, [this, number = filedNumber_,
                                                  guard = QPointer<QWidget>(this)](HttpReply reply) {
        if (!guard) return;
        if (isSuccess(reply.status)) return hooks_.showPage(reply.body, number);
        // With status 0 there is no HTTP status to name, so the transport's error text is logged;
        // a 404 would read "status 404".
        logMessage("diagnostics",
                   "The filed issue's page could not be read: " +
                       (reply.status == 0 ? reply.transportError : "status " + std::to_string(reply.status)),
                   LogLevel::Warn);
    });
}

void IssueReportDialog::showFiled(const IssueOutcome& outcome) {
    // Stored apart from the label's text, since the link itself carries only "#issue" and
    // openFiledIssue needs the real address.
    filedUrl_ = QString::fromStdString(outcome.url);
    filedNumber_ = outcome.number;
    status_->setStyleSheet(QString("color: %1;").arg(SUCCESS_COLOUR));
    // The number comes from the service's reply and goes into rich text, so it is escaped first.
    const QString number = QString::fromStdString(outcome.number).toHtmlEscaped();
    // The href is a placeholder: the click is checked and handled by linkActivated.
    status_->setText(
        QString("Issue created: <a href=\"#issue\" style=\"color: %1;\">#%2</a>").arg(LINK_COLOUR, number));
    // If opening 1 files an issue and the form is reopened within the 3 seconds, opening_ is 2
    // when the timer fires and the new form stays. The dialog is the timer's context, so deleting
    // it cancels the timer.
    QTimer::singleShot(CLOSE_AFTER_FILED_MS, this, [this, opening = opening_] {
        if (opening == opening_) closeIssueReport();
    });
}

} // namespace tc
