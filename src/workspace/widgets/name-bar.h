// The shed name bar at the top of the Customize sidebar: the current shed's name, which a press
// turns into an edit field that saves or renames when it is left, and the caret that opens the
// shed dropdown.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tc {

class NameBar : public QWidget {
  public:
    struct Actions {
        std::function<std::string()> liveName{};                 // what Escape puts back ("" without a NAME)
        std::function<void(const std::string& text)> commit{};   // the field was left with `text`
        std::function<void(QWidget* anchor)> toggleDropdown{};   // the caret
    };

    explicit NameBar(Actions actions, QWidget* parent = nullptr);

    // The name the label shows; the field opens with it.
    void showName(const QString& name);
    // Hides the label and shows the field in its place, filled with the name, focused, all selected.
    void editName();

    QPushButton* nameLabel() const { return label_; }
    QLineEdit* field() const { return field_; }
    QPushButton* caret() const { return caret_; }

  protected:
    // Enter leaves the field; Escape puts the live name back first; leaving it by any means commits.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void finishEditing();

    Actions actions_;
    QPushButton* label_;
    QLineEdit* field_;
    QPushButton* caret_;
};

} // namespace tc
