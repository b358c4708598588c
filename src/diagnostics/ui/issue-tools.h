// The ways a user tells the makers about a problem, in the window: flag mode over the 3D view
// (strokes, a note, Capture or Cancel), the "Report an Issue" dialog, the bug-report page with the
// view on the clipboard, and the list of filed issues.
#pragma once

#include "annotation-layer.h"
#include "flag-request.h"
#include "issue-report-dialog.h"
#include "log-buffer.h"
#include "service-access.h"
#include "user-prompts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tc {

class IssuesListDialog;

// The store keys of the outside issue tracker's pages; unset or empty while there is none.
inline constexpr std::string_view ISSUE_NEW_PAGE_STORE_KEY = "tc_issue_new_page";
inline constexpr std::string_view ISSUE_LIST_PAGE_STORE_KEY = "tc_issue_list_page";

// The outside issue tracker's pages; empty when the program has none configured.
struct IssueTrackerPages {
    std::string newIssuePage{}; // takes the query keys title and body
    std::string issueList{};    // the list of this program's issues
};

class IssueTools : public QObject {
  public:
    struct Hooks {
        std::function<QImage()> renderStill{};      // one full frame of the 3D view, device pixels
        std::function<SystemFacts()> systemFacts{}; // the platform values, read now
        std::function<std::string()> stateLink{};
        std::function<Json()> config{};      // the live design
        std::function<std::string()> view{}; // the view mode
        std::function<FlagCamera()> camera{};
        std::function<IssueTrackerPages()> trackerPages{};
        std::function<void(std::string_view event, const Json& properties)> track{};
        // The "Flag Issue" button shows flag mode on or off.
        std::function<void(bool flagging)> showFlagging{};
        // Platform services, replaced in tests: the system browser (only http and https addresses
        // reach it), the clipboard's picture (false when refused).
        std::function<void(const QString& url)> openUrl{};
        std::function<bool(const QImage& image)> copyImage{};
        // The window's notices; must outlive the tools.
        UserPrompts* prompts = nullptr;
        // A page the in-process service served, shown in the system browser from a file of the
        // program's own temporary folder; `name` the issue's number.
        std::function<void(const std::string& html, const std::string& name)> showPage{};
    };

    // The annotation layer lies over `view`; the banner, the dialogs and the flag's confirmation
    // over `window`. `log` must outlive the tools; when null they keep a buffer of their own, fed
    // from now on.
    IssueTools(QWidget* window, QWidget* view, ServiceAccess service, const LogBuffer* log, Hooks hooks);

    void startFlagIssue();
    void cancelFlagIssue();
    void captureAnnotatedScreenshot();
    bool flagging() const { return flagging_; }

    void openIssueReport();
    // The outside tracker's new-issue page with the prepared text, the view on the clipboard;
    // without a tracker, the report dialog with the view attached, sent with the report.
    void fileBugReport();
    // The outside tracker's list; without a tracker, the issues filed through the service.
    void viewIssues();

    SystemInfo systemInfo() const;
    // Lays the banner and the annotation layer out again: call on every resize of the window.
    // `panelsRight` is where the panels standing at the window's left edge end now: the banner is
    // centred right of them, over the view, unless that strip is too narrow for it.
    void place(int panelsRight);
    void place() { place(panelsRight_); }

    AnnotationLayer* annotationLayer() const { return layer_; }
    QWidget* banner() const { return banner_; }
    QLineEdit* noteField() const { return note_; }
    QPushButton* captureButton() const { return capture_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* flashLine() const { return flash_; }
    IssueReportDialog* reportDialog() const { return report_; }
    IssuesListDialog* issuesList() const { return list_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void endFlag();
    void flash(const QString& text, const QString& colour);
    // The view on the clipboard; the notice when that worked.
    void copyViewToClipboard(const QImage& frame);
    std::string baseAddress() const;

    QWidget* window_;
    QWidget* view_;
    ServiceAccess service_;
    std::unique_ptr<LogBuffer> ownLog_;
    std::unique_ptr<LogBufferFeed> ownFeed_;
    const LogBuffer& log_;
    Hooks hooks_;
    bool flagging_ = false;
    int panelsRight_ = 0;
    bool capturing_ = false; // the flag's request is under way
    AnnotationLayer* layer_;
    QWidget* banner_;
    QLineEdit* note_;
    QPushButton* capture_;
    QPushButton* cancel_;
    QLabel* flash_;
    int flashes_ = 0;
    IssueReportDialog* report_;
    IssuesListDialog* list_;
};

} // namespace tc
