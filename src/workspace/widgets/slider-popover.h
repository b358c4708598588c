// The floating slider popover, shared by the parameter picker and the ad-hoc picker: a header
// with the label and a close button, the value in large type, the slider and its bounds. At most
// one is open; a second press on the value that opened it closes it.
#pragma once

// The widget-free SliderSpec and toggling; this folder's header of the same name is the widget.
#include "../slider-popover.h"
#include "floating-panel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QSlider;

namespace tc {

class OutsidePressWatch;

// Marks a widget as an editable value box: a press on it leaves the open slider popover to the
// box's own handler, which swaps or closes it.
void markAsValueBox(QWidget* box);

class SliderPopover : public FloatingPanel {
  public:
    struct Callbacks {
        std::function<void(double n)> onInput{};  // every slider movement
        std::function<void(double n)> onCommit{}; // the slider released (its value committed)
    };

    // Lives over `window`, hidden until opened.
    explicit SliderPopover(QWidget* window);

    // openParamPicker: the slider of a PARAM_META key, set to the design's value. A key without
    // slider metadata opens nothing.
    void openParam(const ShedConfig& config, std::string_view key, const QWidget* anchor,
                   Callbacks callbacks);
    // openAdHocPicker: any edit, identified by `spec.id`, placed next to `anchor` (centred
    // without one). The same id as the open popover closes it; another id swaps it. A press
    // outside, other than on a value box, closes it.
    void open(const SliderSpec& spec, const QWidget* anchor, Callbacks callbacks);
    // Closes the popover, if open.
    void dismiss();

    bool isOpen() const { return toggle_.isOpen(); }
    const std::optional<std::string>& openId() const { return toggle_.openId(); }

    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return value_; }

  private:
    double sliderValue() const;
    void place(const QWidget* anchor);

    SliderPopoverToggle toggle_;
    SliderSpec spec_;
    Callbacks callbacks_;
    QLabel* value_;
    QSlider* slider_;
    QLabel* minLabel_;
    QLabel* maxLabel_;
    OutsidePressWatch* watch_;
    bool filling_ = false; // the slider is being set up, not moved
};

} // namespace tc
