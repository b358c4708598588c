// The "Structure" section of the settings panel: the loads the checks assume (ground snow, roof
// dead, floor live and dead, in psf or, with the metric unit setting, kPa), the lumber species and
// grade, whether a ceiling hangs from the rafters, and the button that opens the Structure panel.
#pragma once

#include "structure-loads.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tc {

class StructureSettings : public QWidget {
  public:
    struct Actions {
        // Takes the loads as typed; returns "" or why they were not taken.
        std::function<QString(const StructureLoads& loads)> setLoads{};
        std::function<void()> showChecks{};
    };

    StructureSettings(Actions actions, QWidget* parent = nullptr);

    // The loads in force, in the unit setting's pressure unit.
    void showLoads(const StructureLoads& loads, std::string_view units);

    QLineEdit* field(int index) const { return fields_[index]; } // snow, roof dead, floor live, floor dead
    QComboBox* species() const { return species_; }
    QCheckBox* ceiling() const { return ceiling_; }
    QLabel* problem() const { return problem_; }
    QPushButton* checkButton() const { return check_; }

  private:
    void commit();

    Actions actions_;
    StructureLoads shown_;
    std::string units_ = "ft";
    std::array<QLineEdit*, 4> fields_{};
    std::array<QLabel*, 4> unitLabels_{};
    QComboBox* species_;
    QCheckBox* ceiling_;
    QLabel* problem_;
    QPushButton* check_;
};

} // namespace tc
