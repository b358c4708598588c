/*
 * Draws two glyphs on one button and flips the view mode on a press. Presses and outside changes
 * both go through setMode, which stores the mode and redraws the icon; only a press also runs the
 * callback.
 */
#include "view-mode-toggle.h"

// The widget-free rule of the toggle; this folder's header of the same name is the widget.
#include "../view-mode-toggle.h"
#include "icons.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace tc {

namespace {

constexpr int ICON = 20;
constexpr int GAP = 10;

QPixmap iconPair(ViewToggleIcons opacity) {
    // 100 by 40 device pixels for a logical 50 by 20; with the ratio at 2, the second glyph still
    // goes at logical x = 30.
    QPixmap pair(QSize(2 * ICON + GAP, ICON) * 2);
    pair.setDevicePixelRatio(2);
    // A new pixmap holds undefined pixels until filled.
    pair.fill(Qt::transparent);
    QPainter p(&pair);
    p.setOpacity(opacity.envelope);
    p.drawPixmap(0, 0, glyphPixmap(Glyph::House, theme::TEXT, ICON));
    p.setOpacity(opacity.framing);
    p.drawPixmap(ICON + GAP, 0, glyphPixmap(Glyph::StudFrame, theme::FRAMING, ICON));
    return pair;
}

} // namespace

ViewModeToggle::ViewModeToggle(std::function<void(std::string_view)> onToggle, QWidget* parent)
    : QWidget(parent), onToggle_(std::move(onToggle)) {
    applyTheme(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = makeButton({}, ButtonStyle::Icon, this);
    button_->setFixedSize(2 * ICON + GAP + 24, 36);
    button_->setIconSize(QSize(2 * ICON + GAP, ICON));
    button_->setToolTip("Toggle Envelope/Framing");
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] {
        setMode(nextViewMode(mode_));
        // Calling an empty std::function would throw.
        if (onToggle_) onToggle_(mode_);
    });
    // Must follow makeButton, since setMode uses button_.
    setMode("envelope");
}

void ViewModeToggle::setMode(std::string_view mode) {
    mode_ = std::string(mode);
    button_->setIcon(QIcon(iconPair(viewToggleIcons(mode_))));
}

} // namespace tc
