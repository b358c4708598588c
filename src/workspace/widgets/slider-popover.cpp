/*
 * Edits one number with a slider in a popover next to the pressed value. open repairs the
 * SliderSpec, fills the widgets, places the panel and starts the outside-press watch; the slider
 * itself counts whole steps, which stepIndex and sliderValue convert from and to real values.
 * While the handle is dragged, onInput gets each new value and onCommit waits for the release.
 */
#include "slider-popover.h"

#include "outside-press-watch.h"
#include "popover-placement.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr const char* VALUE_BOX = "tcValueBox";
constexpr int MAX_SLIDER_STEPS = 1'000'000;

// The slider works in whole steps from the minimum.
int stepCount(const SliderSpec& spec) {
    // A range of 4 to 12 with a step of 0.5 gives 16 steps. Rounding is needed because 0.3 / 0.1
    // comes out just below 3 and a plain cast would lose the last step.
    const double steps = std::round((spec.max - spec.min) / spec.step);
    // Checked and clamped while still a double, since casting a number that does not fit an int is
    // undefined.
    return std::isfinite(steps) ? static_cast<int>(std::clamp(steps, 0.0, double(MAX_SLIDER_STEPS))) : 0;
}

int stepIndex(const SliderSpec& spec, double value) {
    // Picks the nearest step: with a minimum of 4 and a step of 0.5, 6.2 gives 4.4 and so step 4.
    // Values beyond the bounds land on the first or last step.
    const double index = std::round((value - spec.min) / spec.step);
    return std::isfinite(index) ? static_cast<int>(std::clamp(index, 0.0, double(stepCount(spec)))) : 0;
}

// Unusable metadata (a step of 0, bounds the wrong way round, non-numbers) gives a slider that
// stands still rather than a division by zero.
SliderSpec sane(SliderSpec spec) {
    // The minimum is repaired first because the maximum and the value fall back to it. Bounds of 5
    // and 3 become 5 and 5, which leaves 0 steps.
    if (!std::isfinite(spec.min)) spec.min = 0;
    if (!std::isfinite(spec.max) || spec.max < spec.min) spec.max = spec.min;
    if (!std::isfinite(spec.step) || spec.step <= 0) spec.step = 1;
    if (!std::isfinite(spec.value)) spec.value = spec.min;
    return spec;
}

} // namespace

void markAsValueBox(QWidget* box) {
    // Lets a press on a value box reach open and its toggle while the popover is up, instead of
    // dismissing it first.
    OutsidePressWatch::exempt(box, VALUE_BOX);
}

SliderPopover::SliderPopover(QWidget* window) : FloatingPanel({}, window) {
    setRole(this, "popover");
    setFixedWidth(SLIDER_POPOVER_WIDTH);
    hide();
    watch_ = new OutsidePressWatch(this, VALUE_BOX, [this] { dismiss(); });
    addCloseButton([this] { dismiss(); });
    hideScrollBar();
    QVBoxLayout* column = bodyLayout();
    column->setSpacing(6);

    value_ = makeLabel({}, "bigValue", this);
    column->addWidget(value_);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setCursor(Qt::PointingHandCursor);
    column->addWidget(slider_);
    auto* bounds = new QHBoxLayout;
    minLabel_ = makeLabel({}, "dimmed", this);
    maxLabel_ = makeLabel({}, "dimmed", this);
    bounds->addWidget(minLabel_);
    bounds->addStretch();
    bounds->addWidget(maxLabel_);
    column->addLayout(bounds);

    connect(slider_, &QSlider::valueChanged, this, [this] {
        // Changes made by open while it fills the slider are not the user's and must not be
        // reported.
        if (filling_) return;
        const double n = sliderValue();
        value_->setText(QString::fromStdString(spec_.valueText(n)));
        if (callbacks_.onInput) callbacks_.onInput(n);
        // A step by key or by a press on the groove has no release of its own.
        if (!slider_->isSliderDown() && callbacks_.onCommit) callbacks_.onCommit(n);
    });
    connect(slider_, &QSlider::sliderReleased, this, [this] {
        // Ends a drag with one commit of the final value, after the onInput calls made on the way.
        if (callbacks_.onCommit) callbacks_.onCommit(sliderValue());
    });
}

void SliderPopover::openParam(const ShedConfig& config, std::string_view key, const QWidget* anchor,
                              Callbacks callbacks) {
    // A key without a slider spec opens nothing and leaves the popover as it is.
    if (std::optional<SliderSpec> spec = paramSliderSpec(config, key))
        open(*spec, anchor, std::move(callbacks));
}

void SliderPopover::open(const SliderSpec& spec, const QWidget* anchor, Callbacks callbacks) {
    // toggle_ decides by the spec's id whether this press opens or closes. On Close the new spec
    // and callbacks are not taken over.
    if (toggle_.press(spec.id) == SliderPopoverToggle::Action::Close) {
        hide();
        watch_->stop();
        return;
    }
    spec_ = sane(spec);
    callbacks_ = std::move(callbacks);
    setTitle(QString::fromStdString(spec_.label));
    // Shows the value as given, not rounded to a step: 6.2 is shown as 6.2 even when the handle
    // stands at 6.0. The text follows the steps once the slider moves.
    value_->setText(QString::fromStdString(spec_.valueText(spec_.value)));
    minLabel_->setText(QString::fromStdString(spec_.minText()));
    maxLabel_->setText(QString::fromStdString(spec_.maxText()));
    // setRange and setValue can both emit valueChanged. Without this flag, merely opening the
    // popover could commit a value to the new callbacks.
    filling_ = true;
    slider_->setRange(0, stepCount(spec_));
    slider_->setValue(stepIndex(spec_, spec_.value));
    filling_ = false;
    // Comes after the texts are set, because the placement measures the height of the content.
    place(anchor);
    show();
    raise();
    watch_->start();
}

void SliderPopover::dismiss() {
    // Tells the toggle that the popover is gone, so the next press on the same value opens it
    // again.
    toggle_.closed();
    watch_->stop();
    hide();
}

double SliderPopover::sliderValue() const {
    // The reverse of stepIndex: step 4 from a minimum of 4 with a step of 0.5 is 6.
    const double n = spec_.min + slider_->value() * spec_.step;
    // Whole steps of 0.1 add up to 0.30000000000000004; the value shown and stored is 0.3.
    return std::round(n * 1e9) / 1e9;
}

// Works in the parent window's coordinates, so a parent is required. Without an anchor, `at` stays
// empty and sliderPopoverRect chooses the place from the window and the content height.
void SliderPopover::place(const QWidget* anchor) {
    const QSize window = parentWidget()->size();
    std::optional<ScreenRect> at;
    if (anchor) {
        const QPoint topLeft = parentWidget()->mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)));
        at = ScreenRect{topLeft.x(), topLeft.y(), anchor->width(), anchor->height()};
    }
    const ScreenRect r =
        sliderPopoverRect(at, {window.width(), window.height()}, contentHeight(SLIDER_POPOVER_WIDTH));
    setGeometry(r.left, r.top, r.width, r.height);
}

} // namespace tc
