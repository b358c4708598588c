// The specs summary of the Customize sidebar: the design's key figures, with every editable
// number a boxed value that opens its slider and every colour row opening its colour popover.
#pragma once

// The widget-free rows and refresh rule; this folder's header of the same name is the widget.
#include "../specs-summary.h"

#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace tc {

class SpecsSummary : public QWidget {
  public:
    struct Actions {
        // A boxed value was pressed: openParamPicker(key, box).
        std::function<void(std::string_view key, QWidget* box)> openParam{};
        // A colour row was pressed: openColorPicker(target).
        std::function<void(ColorTarget target)> openColor{};
    };

    explicit SpecsSummary(Actions actions, QWidget* parent = nullptr);

    // The periodic refresh (_updateSpecs): redraws only when the signature of what it shows
    // changed, and never while a slider popover is open. True when it redrew.
    bool refresh(const ShedConfig& config, std::string_view units, bool sliderPopoverOpen);

    // The boxed value of a key, or nullptr.
    QPushButton* valueBox(std::string_view key) const;
    // The pressable row of a colour target, or nullptr before the first drawing.
    QWidget* colorRow(ColorTarget target) const;
    // The rows as they read: label and value text.
    std::vector<std::pair<QString, QString>> shownRows() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void redraw(const std::vector<SpecsRow>& rows);

    Actions actions_;
    SpecsRefresh refresh_;
    QVBoxLayout* layout_;
    QWidget* rows_ = nullptr;
    std::vector<std::pair<QString, QString>> shown_;
    std::vector<std::pair<std::string_view, QPushButton*>> boxes_;
    std::vector<std::pair<ColorTarget, QWidget*>> colorRows_;
};

} // namespace tc
