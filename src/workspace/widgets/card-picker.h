// A titled list of picker cards (swatch, title, description) with the design's choice marked:
// the shared body of the template grid and the siding and roof pickers.
#pragma once

#include "design-pickers.h"

#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QGridLayout;
class QPushButton;

namespace tc {

class CardPicker : public QWidget {
  public:
    // A press on a card hands its id to `onPick`; cards fill `columns` columns, row by row.
    CardPicker(const QString& title, int columns, std::function<void(std::string_view id)> onPick,
               QWidget* parent = nullptr);

    // Shows `cards`: the same cards as before are only re-marked, so a choice does not rebuild
    // the buttons under the pointer.
    void showCards(const std::vector<PickerCard>& cards);

    // The card of `id`, or nullptr.
    QPushButton* card(std::string_view id) const;

  private:
    std::function<void(std::string_view)> onPick_;
    int columns_;
    QGridLayout* grid_;
    std::vector<std::pair<std::string_view, QPushButton*>> cards_;
};

} // namespace tc
