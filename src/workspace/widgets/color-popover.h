// The colour popover of one target (siding, shingle or trim): the free chooser for paints, then
// the twelve presets, each with its swatch, name and code. A choice is applied at once and the
// marks change in place, so the popover stays still under the pointer.
#pragma once

#include "color-presets.h"
#include "floating-panel.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

class ColorChooser;

class ColorPopover : public FloatingPanel {
  public:
    using Apply = std::function<void(ColorTarget target, const std::string& colour)>;

    // Lives over `window`, hidden until opened. `apply` is the target's setter (applyColour).
    ColorPopover(Apply apply, QWidget* window);

    // openColorPicker: replaces any open popover with the one of `target`, centred in the
    // window and scrolling beyond 80 % of its height.
    void open(const ShedConfig& config, ColorTarget target);
    // _refreshColorPicker: marks the preset of `colour` and sets the chooser to it if it differs.
    void refreshMarks(std::string_view colour);
    // Its close button, or a press in the 3D view.
    void dismiss();

    bool isOpen() const { return isVisible(); }
    std::optional<ColorTarget> target() const { return target_; }
    // The preset buttons in presentation order; the chooser is nullptr for shingles.
    const std::vector<QPushButton*>& presetButtons() const { return presets_; }
    ColorChooser* chooser() const { return chooser_; }

  private:
    void choose(const std::string& colour);
    void clearBody();

    Apply apply_;
    std::optional<ColorTarget> target_;
    ColorChooser* chooser_ = nullptr;
    std::vector<QPushButton*> presets_;
};

} // namespace tc
