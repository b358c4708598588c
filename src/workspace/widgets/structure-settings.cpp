/*
 * Lets the user edit the structure loads and hands them over as one set. showLoads fills the
 * controls and remembers the exact loads in shown_; finishing an edit in any control runs commit,
 * which starts from shown_, applies what the controls hold and calls setLoads. Loads that are
 * taken go back through showLoads and become the new starting point, while a refusal leaves shown_
 * and the typed text alone and shows the reason.
 */
#include "structure-settings.h"

#include "structure-status.h"
#include "theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tc {

namespace {

// Same order as pressures(), and so as fields_ and unitLabels_; all are matched by index.
constexpr std::array<const char*, 4> FIELD_LABELS = {"Ground snow", "Roof dead", "Floor live", "Floor dead"};
// The position here is also the item index in the species box, used both to select and to read
// back.
constexpr std::array<Species, 4> SPECIES_ORDER = {Species::spf, Species::df, Species::hf, Species::sp};

// Points into `l`, so one loop can read or write all four pressures; the pointers are good only as
// long as `l` is.
std::array<double*, 4> pressures(StructureLoads& l) {
    return {&l.groundSnowPsf, &l.roofDeadPsf, &l.floorLivePsf, &l.floorDeadPsf};
}

} // namespace

StructureSettings::StructureSettings(Actions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeLabel("Structure", "section", this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        grid->addWidget(makeLabel(FIELD_LABELS[i], "rowLabel", this), int(i), 0);
        fields_[i] = new QLineEdit(this);
        fields_[i]->setMaximumWidth(80);
        // This signal, like `activated` and `clicked` below, comes from the user's actions and not
        // from setText, setCurrentIndex or setChecked, so showLoads does not set off commit.
        connect(fields_[i], &QLineEdit::editingFinished, this, &StructureSettings::commit);
        grid->addWidget(fields_[i], int(i), 1);
        unitLabels_[i] = makeLabel("psf", "dimmed", this);
        grid->addWidget(unitLabels_[i], int(i), 2);
    }
    column->addLayout(grid);
    species_ = new QComboBox(this);
    for (Species s : SPECIES_ORDER) species_->addItem(qs(speciesName(s)));
    connect(species_, &QComboBox::activated, this, &StructureSettings::commit);
    column->addWidget(species_);
    ceiling_ = new QCheckBox("Ceiling attached to the rafters", this);
    connect(ceiling_, &QCheckBox::clicked, this, &StructureSettings::commit);
    column->addWidget(ceiling_);
    problem_ = makeLabel({}, "dimmed", this);
    problem_->setWordWrap(true);
    problem_->hide();
    column->addWidget(problem_);
    check_ = makeButton("Check Structure", ButtonStyle::Outline, this);
    connect(check_, &QPushButton::clicked, this, [this] {
        if (actions_.showChecks) actions_.showChecks();
    });
    column->addWidget(check_);
}

void StructureSettings::showLoads(const StructureLoads& loads, std::string_view units) {
    shown_ = loads;
    units_ = std::string(units);
    std::array<double*, 4> values = pressures(shown_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setText(qs(pressureText(*values[i], units)));
        unitLabels_[i]->setText(qs(pressureUnit(units)));
    }
    for (std::size_t i = 0; i < SPECIES_ORDER.size(); ++i)
        if (SPECIES_ORDER[i] == loads.species) species_->setCurrentIndex(int(i));
    ceiling_->setChecked(loads.ceilingAttached);
}

// Does not look for a change first: setLoads is called even when the loads equal shown_.
void StructureSettings::commit() {
    StructureLoads typed = shown_;
    std::array<double*, 4> values = pressures(typed);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // A field left as shown keeps its exact value, not the rounded text.
        if (fields_[i]->text() == qs(pressureText(*values[i], units_))) continue;
        std::optional<double> psf = pressureInPsf(fields_[i]->text().trimmed().toStdString(), units_);
        // The first unreadable field stops the whole commit, so no partial set of loads is handed
        // over, nor a species or ceiling change made alongside.
        if (!psf) {
            problem_->setText(
                QString("%1: enter a number from 0 to %2 %3.")
                    .arg(FIELD_LABELS[i], qs(pressureText(MAX_LOAD_PSF, units_)), qs(pressureUnit(units_))));
            problem_->show();
            return;
        }
        *values[i] = *psf;
    }
    int species = species_->currentIndex();
    // The index is -1 when nothing is selected; the species then stays as it was in shown_.
    if (species >= 0 && species < int(SPECIES_ORDER.size())) typed.species = SPECIES_ORDER[species];
    typed.ceilingAttached = ceiling_->isChecked();
    // Without a setLoads callback the loads count as taken.
    QString refused = actions_.setLoads ? actions_.setLoads(typed) : QString();
    problem_->setText(refused);
    problem_->setVisible(!refused.isEmpty());
    // Showing the taken loads rewrites each field in its standard form, against which the next
    // commit compares the text.
    if (refused.isEmpty()) showLoads(typed, units_);
}

} // namespace tc
