#include "issues-list-dialog.h"

#include "issue-report.h"
#include "widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tc {

namespace {
constexpr int BOX_WIDTH = 520;
constexpr int BOX_HEIGHT = 420;
} // namespace

IssuesListDialog::IssuesListDialog(ServiceAccess service, QWidget* window)
    : QWidget(window), service_(std::move(service)) {
    applyTheme(this);
    setRole(this, "overlay");
    hide();
    box_ = new QWidget(this);
    setRole(box_, "dialog");
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(10);
    layout->addWidget(makeLabel("Issues", "heading", box_));
    table_ = new QTableWidget(0, 3, box_);
    table_->setHorizontalHeaderLabels({"#", "Title", "Filed"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table_->setStyleSheet(
        "QTableWidget { background: transparent; color: white; gridline-color: #334; }"
        "QHeaderView::section { background: #1a2636; color: #c0c8d4; border: none; padding: 4px; }");
    layout->addWidget(table_, 1);
    status_ = makeLabel({}, "dimmed", box_);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    QPushButton* closeButton = makeButton("Close", ButtonStyle::Outline, box_);
    actions->addWidget(closeButton);
    layout->addLayout(actions);
    connect(closeButton, &QPushButton::clicked, this, &IssuesListDialog::close);
    window->installEventFilter(this);
}

void IssuesListDialog::open() {
    table_->setRowCount(0);
    place();
    show();
    raise();
    setFocus();
    if (!service_.client) {
        status_->setText("No issue service is set up.");
        return;
    }
    status_->setText("Loading...");
    const int request = ++request_;
    service_.client->get(
        {.baseAddress = service_.baseAddress ? service_.baseAddress() : std::string(),
         .path = "/api/tc/issues"},
        [this, request, guard = QPointer<QWidget>(this)](HttpReply reply) {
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
            status_->setText(issues->empty() ? "No issues have been filed yet." : QString());
        });
}

void IssuesListDialog::close() {
    hide();
}

void IssuesListDialog::place() {
    const QSize window = parentWidget()->size();
    setGeometry(0, 0, window.width(), window.height());
    const int width = std::min(BOX_WIDTH, window.width() - 32),
              height = std::min(BOX_HEIGHT, window.height() - 32);
    box_->setGeometry((window.width() - width) / 2, (window.height() - height) / 2, width, height);
}

bool IssuesListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return false;
}

void IssuesListDialog::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!box_->geometry().contains(event->position().toPoint())) close();
}

void IssuesListDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return close();
    QWidget::keyPressEvent(event);
}

} // namespace tc
