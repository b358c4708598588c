// What the workspace shows of the structure checks: the load settings kept in the store, the
// checks of the design in the window (worked out again only when a rebuild changed the design
// and something showing them asks), and their lines in the inspector and the Structure panel.
#pragma once

#include "check-texts.h"
#include "inspector-panel.h"
#include "key-value-store.h"
#include "selection-record.h"
#include "structure-checks.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

// The stored settings, as loadsJson writes them.
inline constexpr std::string_view STRUCTURE_LOADS_STORE_KEY = "_tc_structure_loads";

class StructureStatus {
  public:
    // Reads the stored settings; an absent or unreadable record gives the defaults.
    explicit StructureStatus(KeyValueStore& store);

    const StructureLoads& loads() const { return loads_; }
    // Stores and applies `loads`; false (and nothing changes) when the store refused them.
    bool setLoads(const StructureLoads& loads);

    // The design was rebuilt: the checks are out of date until asked for again.
    void rebuilt() { stale_ = true; }
    bool stale() const { return stale_; }
    // The checks of `design` under the settings, worked out only when out of date.
    const std::vector<MemberCheck>& checks(const ShedConfig& design);
    // How many times the checks have been worked out.
    int runs() const { return runs_; }

  private:
    KeyValueStore& store_;
    StructureLoads loads_;
    bool stale_ = true;
    int runs_ = 0;
    std::vector<MemberCheck> checks_;
};

// The inspector's rows for the selection (`checks` of `design`): a door's or window's header,
// the headers of the openings on the selected wall or gable, the roof's rafters, the floor's
// joists. Nothing for a wall without openings.
std::vector<PanelRow> structureInspectorRows(const SelectionRecord& record,
                                             const std::vector<MemberCheck>& checks,
                                             const ShedConfig& design);

// A pressure as the unit setting shows it: psf, or kPa under "m" ("1.44").
std::string pressureText(double psf, std::string_view units);
// A typed pressure in the unit setting's unit, back in psf; nothing for text that is no pressure
// from 0 to MAX_LOAD_PSF.
std::optional<double> pressureInPsf(const std::string& text, std::string_view units);
// "psf" or "kPa".
std::string_view pressureUnit(std::string_view units);

} // namespace tc
