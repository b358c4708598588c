/*
 * Builds a modal box with a three-column table and a status line, and fills it with one GET per
 * opening. Opening clears the old rows and shows the box before it asks the service, so loading
 * and failure texts appear in place. The answer comes back in a callback, which first checks that
 * it is still wanted, then either writes a failure into the status line or fills the table.
 */
#include "issues-list-dialog.h"

#include "issue-report.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tc {

namespace {
constexpr int LIST_WIDTH = 520;
constexpr int LIST_HEIGHT = 420;
} // namespace

IssuesListDialog::IssuesListDialog(ServiceAccess service, QWidget* window)
    : ModalOverlay(window, LIST_WIDTH, LIST_HEIGHT), service_(std::move(service)) {
    QWidget* frame = box();
    QVBoxLayout* layout = boxLayout();
    layout->addWidget(makeLabel("Issues", "heading", frame));
    table_ = makeTable({"#", "Title", "Filed"}, frame);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    status_ = makeLabel({}, "dimmed", frame);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    QPushButton* closeButton = makeButton("Close", ButtonStyle::Outline, frame);
    actions->addWidget(closeButton);
    layout->addLayout(actions);
    connect(closeButton, &QPushButton::clicked, this, &IssuesListDialog::close);
}

void IssuesListDialog::open() {
    // Rows of an earlier opening go first, so a failed fetch leaves an empty table beside its
    // message, not an outdated list.
    table_->setRowCount(0);
    showOverlay();
    setFocus();
    if (!service_.client) {
        status_->setText("No issue service is set up.");
        return;
    }
    status_->setText("Loading...");
    // Numbers this fetch. Opened twice before an answer, the dialog holds 2 in request_; the
    // answer that captured 1 is then dropped and cannot overwrite the later one.
    const int request = ++request_;
    service_.client->get(
        {.baseAddress = service_.baseAddress ? service_.baseAddress() : std::string(),
         .path = "/api/tc/issues"},
        [this, request, guard = QPointer<QWidget>(this)](HttpReply reply) {
            // The guard must be tested first: request_ is a member, and reading it after the
            // dialog is destroyed would be invalid.
            if (!guard || request != request_) return;
            if (reply.status == 0) {
                status_->setText("Failed: " + QString::fromStdString(reply.transportError));
                return;
            }
            if (!isSuccess(reply.status)) {
                status_->setText("Failed: Server error " + QString::number(reply.status));
                return;
            }
            std::optional<std::vector<ListedIssue>> issues = readIssueList(reply.body);
            if (!issues) {
                status_->setText("Failed: the service's answer is not a list");
                return;
            }
            // The service lists oldest first; the newest matter most here.
            std::reverse(issues->begin(), issues->end());
            table_->setRowCount(int(issues->size()));
            for (int row = 0; row < int(issues->size()); ++row) {
                const ListedIssue& issue = (*issues)[std::size_t(row)];
                table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(issue.number)));
                table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(issue.title)));
                table_->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(issue.created)));
            }
            // Also clears "Loading..." once there are rows to show.
            status_->setText(issues->empty() ? "No issues have been filed yet." : QString());
        });
}

void IssuesListDialog::close() {
    hide();
}

} // namespace tc
