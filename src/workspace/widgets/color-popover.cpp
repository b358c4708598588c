/*
 * Shows the colour choices for one target in a floating panel and applies each choice at once.
 * open() rebuilds the body from a model, then measures and places the panel; choose(), reached
 * from both the chooser and the presets, hands the colour to the owner and then updates the marks
 * in place. target_ is set while the popover is open and emptied by dismiss().
 */
#include "color-popover.h"

#include "color-chooser.h"
#include "face-button.h"
#include "popover-placement.h"
#include "theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

// A preset: swatch at the left, the name over the code.
QPushButton* makePreset(const ColorPreset& preset, QWidget* parent) {
    auto* button = new FaceButton(parent);
    styleButton(button, ButtonStyle::Choice);
    button->face()->addWidget(makeSwatch(preset.colour, 26, button));
    auto* text = new QVBoxLayout;
    text->setSpacing(1);
    text->addWidget(makeLabel(qs(preset.name), "value", button));
    text->addWidget(makeLabel(qs(preset.code), "dimmed", button));
    button->face()->addLayout(text, 1);
    button->finishFace();
    return button;
}

} // namespace

ColorPopover::ColorPopover(Apply apply, QWidget* window)
    : FloatingPanel({}, window), apply_(std::move(apply)) {
    hide();
    setRole(this, "popover");
    addCloseButton([this] { dismiss(); });
    bodyLayout()->setSpacing(5);
}

void ColorPopover::open(const ShedConfig& config, ColorTarget target) {
    // Children added to a shown panel stay hidden until the event loop shows them, so measured
    // now they would not count and the popover would open collapsed: build it hidden.
    hide();
    clearBody();
    const ColorPopoverModel model = colorPopoverModel(config, target);
    target_ = target;
    setTitle(qs(model.title));
    if (model.freeChooser) {
        bodyLayout()->addWidget(makeLabel("Custom color", "section", this));
        chooser_ = new ColorChooser([this](const std::string& colour) { choose(colour); }, this);
        chooser_->setColour(model.current);
        bodyLayout()->addWidget(chooser_);
        bodyLayout()->addSpacing(6);
    }
    for (const ColorPreset& preset : model.presets) {
        QPushButton* button = makePreset(preset, this);
        // The handler carries its own copy of the colour, since the model is gone once open()
        // returns.
        connect(button, &QPushButton::clicked, this,
                [this, colour = std::string(preset.colour)] { choose(colour); });
        bodyLayout()->addWidget(button);
        presets_.push_back(button);
    }
    // An empty `marked` equals no index, so a colour that is not a preset clears every mark.
    for (std::size_t i = 0; i < presets_.size(); ++i) setMarked(presets_[i], model.marked == i);

    // Measured only now, with the whole body in place, as the height depends on it.
    const QSize window = parentWidget()->size();
    const ScreenRect r =
        colorPopoverRect({window.width(), window.height()}, contentHeight(COLOR_POPOVER_WIDTH));
    setGeometry(r.left, r.top, r.width, r.height);
    show();
    raise();
}

// Does nothing while closed, so it may be called after any colour change. The chooser is set only
// when it differs, and setColour does not report, so this cannot lead back into choose().
void ColorPopover::refreshMarks(std::string_view colour) {
    if (!target_) return;
    const std::optional<std::size_t> marked = matchingPreset(*target_, colour);
    for (std::size_t i = 0; i < presets_.size(); ++i) setMarked(presets_[i], marked == i);
    if (chooser_ && chooser_->colour() != colour) chooser_->setColour(colour);
}

void ColorPopover::dismiss() {
    hide();
    clearBody();
    target_.reset();
}

// Needs an open popover, as it reads target_ unchecked. The target is copied first because the
// setter may dismiss or reopen the popover and so change target_.
void ColorPopover::choose(const std::string& colour) {
    const ColorTarget target = *target_;
    if (apply_) apply_(target, colour);
    refreshMarks(colour);
}

void ColorPopover::clearBody() {
    // A preset's press may lead here (through the setter), so the widgets go once it returns.
    while (QLayoutItem* item = bodyLayout()->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // Deleting a layout item leaves its widget alone, which is why the widget is scheduled
        // separately; spacings have no widget and end here.
        delete item;
    }
    // Both are emptied at once, so refreshMarks cannot reach widgets that are only waiting to be
    // deleted.
    chooser_ = nullptr;
    presets_.clear();
}

} // namespace tc
