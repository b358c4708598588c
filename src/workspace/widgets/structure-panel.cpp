/*
 * Shows structure checks as a grid in a modal box, with a button on each row whose check carries a
 * fix. The constructor builds the parts that stay: loads line, disclaimer and Close button. Each
 * showChecks call builds a new grid, puts it in the old one's place and refills the verdict and
 * fix button lists. A pressed fix goes to the owner's callback, which may call showChecks again
 * from within the click, so the old rows must outlive that call.
 */
#include "structure-panel.h"

#include "json-text.h"
#include "structure-status.h"
#include "theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace tc {

namespace {

constexpr int STRUCTURE_WIDTH = 1120;
constexpr int STRUCTURE_HEIGHT = 0; // fitted to the rows

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Rounds the spacing to a tenth: 15.97 becomes 159.7, then 160, then 16. A member without a
// spacing shows its size alone.
QString sizeAndSpacing(const MemberCheck& c) {
    QString out = text(c.size);
    if (c.spacingIn) out += QString(" @ %1\"").arg(text(jsNumberText(std::round(*c.spacingIn * 10) / 10)));
    return out;
}

} // namespace

QColor verdictColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::pass:
        return theme::ACCENT;
    case Verdict::warning:
        return theme::WARNING;
    case Verdict::fail:
        return theme::DANGER;
    }
    // Reached only by a value outside the enum, which then reads as a failure.
    return theme::DANGER;
}

StructurePanel::StructurePanel(QWidget* window, std::function<void(const StructureFix&)> applyFix)
    : ModalOverlay(window, STRUCTURE_WIDTH, STRUCTURE_HEIGHT), applyFix_(std::move(applyFix)) {
    QWidget* frame = box();
    QVBoxLayout* layout = boxLayout();
    layout->addWidget(makeLabel("Structure", "heading", frame));
    loads_ = makeLabel({}, "value", frame);
    loads_->setWordWrap(true);
    layout->addWidget(loads_);
    // Empty at first, it holds the place between loads and disclaimer so that the first showChecks
    // has something to replace.
    rowsHost_ = new QWidget(frame); // replaced by the rows of each showChecks
    layout->addWidget(rowsHost_);
    disclaimer_ = makeLabel(text(structureDisclaimer()), "dimmed", frame);
    disclaimer_->setWordWrap(true);
    layout->addWidget(disclaimer_);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    QPushButton* closeButton = makeButton("Close", ButtonStyle::Outline, frame);
    actions->addWidget(closeButton);
    layout->addLayout(actions);
    connect(closeButton, &QPushButton::clicked, this, &StructurePanel::dismiss);
}

void StructurePanel::showChecks(const std::vector<MemberCheck>& checks, const ShedConfig& design,
                                const StructureLoads& loads) {
    loads_->setText(text(loadsSummary(loads)));
    // The rows are built anew in a widget of their own; the old one goes once control returns to
    // the event loop, since the fix button pressed may be one of its children.
    QWidget* rows = new QWidget(box());
    rows_ = new QGridLayout(rows);
    rows_->setContentsMargins(0, 4, 0, 4);
    rows_->setHorizontalSpacing(14);
    rows_->setVerticalSpacing(6);
    // replaceWidget hands back the old layout item, which is the caller's to delete; the widget
    // itself is not deleted with it.
    delete boxLayout()->replaceWidget(rowsHost_, rows);
    // Until its deletion the old widget is still a child of the box, outside the layout, and would
    // show among the new rows.
    rowsHost_->hide();
    rowsHost_->deleteLater();
    rowsHost_ = rows;
    if (box()->isVisible()) rows->show(); // a child added to a shown box stays hidden until told
    // The old pointers would dangle once the old rows are deleted.
    fixButtons_.clear();
    verdicts_.clear();
    // Row 0 holds the headings, so the checks start at row 1.
    int row = 0;
    const char* headings[] = {"Member", "Size", "Span", "Share of its limit", "Verdict"};
    for (int column = 0; column < 5; ++column)
        rows_->addWidget(makeLabel(headings[column], "dimmed", rowsHost_), 0, column);
    for (const MemberCheck& c : checks) {
        ++row;
        rows_->addWidget(makeLabel(text(checkTitle(c, design)), "value", rowsHost_), row, 0);
        rows_->addWidget(makeLabel(sizeAndSpacing(c), "value", rowsHost_), row, 1);
        rows_->addWidget(makeLabel(text(checkSpanText(c)), "value", rowsHost_), row, 2);
        rows_->addWidget(makeLabel(text(checkShareText(c)), "value", rowsHost_), row, 3);
        QLabel* verdict = makeLabel(text(verdictLabel(c.verdict)), "value", rowsHost_);
        verdict->setStyleSheet(QString("color: %1; font-weight: bold;").arg(verdictColour(c.verdict).name()));
        verdicts_.push_back(verdict);
        rows_->addWidget(verdict, row, 4);
        if (c.fix) {
            QPushButton* fix = makeButton(text(c.fix->text), ButtonStyle::Outline, rowsHost_);
            // The fix is copied into the handler, as `checks` belongs to the caller and need not
            // last until the press.
            connect(fix, &QPushButton::clicked, this, [this, change = *c.fix] {
                if (applyFix_) applyFix_(change);
            });
            // Only rows with a fix add a button, so indexes differ from verdicts_: if only the
            // third check has a fix, fixButtons_[0] goes with verdicts_[2].
            fixButtons_.push_back(fix);
            rows_->addWidget(fix, row, 5);
        }
    }
    // The fix column takes the spare width, which keeps the text columns together on the left.
    rows_->setColumnStretch(5, 1);
    // Rows made while the panel is shown are measured only once they are polished.
    if (isVisible()) QTimer::singleShot(0, this, [this] { place(); });
}

void StructurePanel::open() {
    showOverlay();
    setFocus();
}

} // namespace tc
