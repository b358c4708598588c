/*
 * Builds a column of check rows that flip when pressed anywhere. The constructor fills rows_ and
 * boxes_ in LAYER_GROUPS order, so one index serves for row, box and group alike. A left press on
 * a row goes through eventFilter to flip, which changes the box and then reports the group, while
 * showSwitches sets the boxes without reporting anything.
 */
#include "layers-panel.h"

#include "theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace tc {

LayersPanel::LayersPanel(std::function<void(std::string_view)> onToggle, QWidget* parent)
    : FloatingPanel("Layers", parent), onToggle_(std::move(onToggle)) {
    bodyLayout()->setSpacing(0);
    for (std::size_t i = 0; i < LAYER_GROUP_COUNT; ++i) {
        auto* row = new QWidget(this);
        setRole(row, "pressableRow");
        row->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 5, 4, 5);
        // "&&": a single "&" in a button's text would mark a shortcut letter instead.
        auto* box = new QCheckBox(qs(LAYER_GROUPS[i].label).replace('&', "&&"), row);
        box->setChecked(true);
        // The row takes the press, so the box itself ignores the pointer: one flip per press.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the box takes no space key, which would toggle it past flip and leave
        // onToggle_ uncalled.
        box->setFocusPolicy(Qt::NoFocus);
        line->addWidget(box);
        row->installEventFilter(this);
        bodyLayout()->addWidget(row);
        rows_[i] = row;
        boxes_[i] = box;
    }
}

void LayersPanel::showSwitches(const GroupSwitches& switches) {
    for (std::size_t i = 0; i < LAYER_GROUP_COUNT; ++i) boxes_[i]->setChecked(switches[i]);
}

void LayersPanel::flip(std::size_t group) {
    boxes_[group]->toggle();
    // Called after the toggle, so a showSwitches made from the callback has the last word on the
    // box.
    if (onToggle_) onToggle_(LAYER_GROUPS[group].group);
}

bool LayersPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    for (std::size_t i = 0; i < LAYER_GROUP_COUNT; ++i)
        if (watched == rows_[i]) {
            flip(i);
            return true;
        }
    return false;
}

} // namespace tc
