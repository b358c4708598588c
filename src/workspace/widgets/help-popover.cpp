/*
 * Fills a two-column grid once, with a title above one row per controls entry, and hides itself on
 * a press.
 */
#include "help-popover.h"

#include "controls-help.h"
#include "theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace tc {

HelpPopover::HelpPopover(std::function<void()> onHidden, QWidget* parent)
    : QWidget(parent), onHidden_(std::move(onHidden)) {
    applyTheme(this);
    setRole(this, "popover");
    setMinimumWidth(220);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->addWidget(makeLabel(qs(CONTROLS_HELP_TITLE), "heading", this), 0, 0, 1, 2);
    // Row 0 holds the title, which spans both columns.
    int row = 1;
    for (const HelpRow& help : controlsHelpRows(PLATFORM_KEY_NAMES)) {
        grid->addWidget(makeLabel(qs(help.keys), "value", this), row, 0);
        grid->addWidget(makeLabel(qs(help.meaning), "dimmed", this), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    adjustSize();
}

void HelpPopover::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Hidden before the callback runs, so the listener finds the popover already gone. Hiding it
    // by other means does not run the callback.
    hide();
    if (onHidden_) onHidden_();
}

} // namespace tc
