// The selection panel: the selected element's title with a close button, its rows of labels and
// values (clickable values, two-button toggles, standard size chips, the position reference), then
// its add buttons or "Delete". It lays out an InspectorPanel as given and reports presses.
#pragma once

#include "floating-panel.h"
#include "inspector-panel.h"

#include <cstddef>
#include <functional>
#include <vector>

class QAbstractButton;

namespace tc {

class SelectionPanel : public FloatingPanel {
  public:
    struct Actions {
        // A clickable part of a row; `anchor` is the part, where a picker or menu opens.
        std::function<void(const PanelAction& action, QWidget* anchor)> press{};
        std::function<void(std::size_t position)> runAction{}; // an add button, by its place
        std::function<void()> deleteOpening{};
        std::function<void()> close{};
    };

    SelectionPanel(Actions actions, QWidget* parent = nullptr);

    // Replaces the whole content with `panel`.
    void showPanel(const InspectorPanel& panel);

    // The pressable parts of the panel shown, in reading order (values, toggles, chips, the
    // reference control, add buttons, "Delete").
    const std::vector<QAbstractButton*>& buttons() const { return buttons_; }

  private:
    QWidget* rowWidget(const PanelRow& row, QWidget* parent);
    QAbstractButton* pieceButton(const PanelPiece& piece, QWidget* parent);

    Actions actions_;
    QWidget* content_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
};

} // namespace tc
