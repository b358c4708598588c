/*
 * Turns a design's computed rows into widgets and routes presses on them to the owner's actions. A
 * refresh asks the refresh rule whether anything is due, then discards the whole widget tree and
 * builds a new one. The lookup lists for boxes, colour rows and shown text are refilled in the
 * same pass, so they describe the current tree. Boxed values report through their button signal,
 * colour rows through the event filter.
 */
#include "specs-summary.h"

#include "slider-popover.h"
#include "theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

SpecsSummary::SpecsSummary(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    setRole(this, "specs");
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

bool SpecsSummary::refresh(const ShedConfig& config, std::string_view units, bool sliderPopoverOpen) {
    if (!refresh_.due(config, units, sliderPopoverOpen)) return false;
    redraw(specsRows(config, units));
    return true;
}

void SpecsSummary::redraw(const std::vector<SpecsRow>& rows) {
    // Deleting the container also deletes every line and box in it, so the lists of pointers must
    // be emptied with it. A box or row pointer obtained earlier is dangling after this.
    delete rows_;
    boxes_.clear();
    colorRows_.clear();
    shown_.clear();
    rows_ = new QWidget(this);
    auto* column = new QVBoxLayout(rows_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpecsRow& row = rows[i];
        if (i > 0) {
            auto* rule = new QFrame(rows_);
            setRole(rule, "rule");
            column->addWidget(rule);
        }
        auto* line = new QWidget(rows_);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(2, 7, 2, 7);
        cells->setSpacing(0);
        cells->addWidget(makeLabel(QString::fromStdString(row.label), "rowLabel", line));
        cells->addStretch(1);
        cells->addSpacing(8);
        if (row.colorTarget) {
            cells->addWidget(makeSwatch(row.swatch, 12, line));
            cells->addSpacing(6);
        }
        for (const SpecsPart& part : row.parts) {
            const QString text = QString::fromStdString(part.text);
            if (part.editable()) {
                QPushButton* box = makeButton(text, ButtonStyle::Boxed, line);
                markAsValueBox(box);
                connect(box, &QPushButton::pressed, this, [this, key = part.key, box] {
                    if (actions_.openParam) actions_.openParam(key, box);
                });
                // The list stores a view of the key, so the key's text must outlive the rows
                // passed in.
                boxes_.emplace_back(part.key, box);
                cells->addWidget(box);
            } else {
                QLabel* label = makeLabel(text, "value", line);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                cells->addWidget(label);
            }
        }
        if (row.colorTarget) {
            // The whole row opens the popover, so its labels let the press through.
            setRole(line, "pressableRow");
            line->setCursor(Qt::PointingHandCursor);
            // This must follow the loop over the parts, so that the search finds the value labels
            // too. It takes back the text selection given to them above, which would otherwise
            // swallow the press.
            for (QLabel* label : line->findChildren<QLabel*>()) {
                label->setTextInteractionFlags(Qt::NoTextInteraction);
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            line->installEventFilter(this);
            colorRows_.emplace_back(*row.colorTarget, line);
        }
        column->addWidget(line);
        shown_.emplace_back(QString::fromStdString(row.label), QString::fromStdString(row.valueText()));
    }
    layout_->addWidget(rows_);
    // Shown now rather than when the event loop gets to it, so a press that waited behind the
    // rebuild lands on a box and is not lost.
    rows_->show();
    layout_->activate();
}

bool SpecsSummary::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (const auto& [target, row] : colorRows_)
        if (row == watched) {
            if (actions_.openColor) actions_.openColor(target);
            // Returning true ends the delivery of the press here. Other buttons and other events
            // go on to the row as usual.
            return true;
        }
    return false;
}

QPushButton* SpecsSummary::valueBox(std::string_view key) const {
    // A linear search in drawing order: the first box wins if two parts share a key.
    for (const auto& [k, box] : boxes_)
        if (k == key) return box;
    return nullptr;
}

QWidget* SpecsSummary::colorRow(ColorTarget target) const {
    for (const auto& [t, row] : colorRows_)
        if (t == target) return row;
    return nullptr;
}

std::vector<std::pair<QString, QString>> SpecsSummary::shownRows() const {
    return shown_;
}

} // namespace tc
