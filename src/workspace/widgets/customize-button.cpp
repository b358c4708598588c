/*
 * Wraps a single themed button in a widget without margins, and runs the callback given at
 * construction when the button is pressed.
 */
#include "customize-button.h"

#include "icons.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tc {

CustomizeButton::CustomizeButton(std::function<void()> onPress, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = makeButton("Customize", ButtonStyle::Icon, this);
    button_->setObjectName("customize");
    button_->setFixedHeight(36);
    button_->setIcon(glyphIcon(Glyph::Sliders, theme::ACCENT, 18));
    button_->setIconSize(QSize(18, 18));
    button_->setToolTip("Customize");
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [onPress = std::move(onPress)] {
        // An empty callback is allowed: the press then does nothing, where calling an empty
        // std::function would throw.
        if (onPress) onPress();
    });
}

} // namespace tc
