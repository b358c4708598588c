// "Report an Issue": a bug or a feature request with a title and a description, filed with the
// issue service. A bug carries the state link, a description of the machine and the recent log.
// The dialog lies over the window on a darkened backdrop; a press on the backdrop, Escape and
// "Cancel" close it.
#pragma once

#include "issue-report.h"
#include "service-access.h"

#include "widgets/modal-overlay.h"

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tc {

class IssueReportDialog : public ModalOverlay {
  public:
    struct Hooks {
        std::function<SystemInfo()> systemInfo{}; // taken fresh at opening and at submission
        std::function<std::string()> stateLink{}; // the link that reopens the state now shown
        // Opens an http or https address in the system browser; other addresses never reach it.
        std::function<void(const QString& url)> openUrl{};
        // Shows a page the in-process service served (the filed issue's, `name` its number).
        std::function<void(const std::string& html, const std::string& name)> showPage{};
        // The upload of an attached screenshot, with `description` as its note.
        std::function<MultipartRequest(std::string png, std::string_view description)> screenshotRequest{};
    };

    // Lies over `window` whenever shown and follows its size; hidden until opened.
    IssueReportDialog(ServiceAccess service, Hooks hooks, QWidget* window);

    // An empty form of the type "bug", the debug info taken now, the focus in the title.
    void openIssueReport();
    void closeIssueReport();
    // Applies the chosen type: the description's placeholder and the debug info's presence.
    void updateIssueType();
    void submitIssue();
    // Sends the PNG `png` of the view with the next bug submitted (uploaded first, then named in
    // the report); an opening of the form drops it.
    void attachScreenshot(std::string png);
    bool hasScreenshot() const { return !screenshot_.empty(); }
    // Opens the page of the issue just filed: in the browser, or the in-process service's page.
    void openFiledIssue();

    IssueType type() const;
    QRadioButton* bugChoice() const { return bug_; }
    QRadioButton* featureChoice() const { return feature_; }
    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    QToolButton* debugToggle() const { return debugToggle_; }
    QPlainTextEdit* debugInfo() const { return debugInfo_; }
    QLabel* status() const { return status_; }
    QPushButton* submitButton() const { return submit_; }
    QPushButton* cancelButton() const { return cancel_; }

  protected:
    void dismiss() override { closeIssueReport(); }

  private:
    void showStatus(const QString& text, const char* colour);
    void showFiled(const IssueOutcome& outcome);
    // Files the report; `screenshot` is where the service keeps its picture, or empty.
    void fileReport(IssueType kind, const std::string& title, const std::string& description,
                    const std::string& screenshot);

    ServiceAccess service_;
    Hooks hooks_;
    QRadioButton* bug_;
    QRadioButton* feature_;
    QLineEdit* title_;
    QPlainTextEdit* description_;
    QWidget* debugSection_;
    QToolButton* debugToggle_;
    QPlainTextEdit* debugInfo_;
    QLabel* status_;
    QPushButton* cancel_;
    QPushButton* submit_;
    QLabel* attachment_;
    std::string screenshot_; // PNG bytes of the attached view; empty: none
    QString filedUrl_;       // the page of the issue just filed, opened by its link
    std::string filedNumber_;
    int opening_ = 0; // counts openings, so a late close timer leaves a newer form alone
};

} // namespace tc
