/*
 * Holds the load settings and the structure checks worked out from them, and turns both into text
 * for the screen. The loads are read from the store once, in the constructor; new loads or a
 * rebuild mark the checks stale, and the next request works them out again. The inspector rows are
 * picked from a list the caller passes, which must belong to the same design. Pressures stay in
 * psf inside and become kPa only at the edges.
 */
#include "structure-status.h"

#include "config-readers.h"
#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

// One psf is 47.880 Pa.
constexpr double KPA_PER_PSF = 0.0478803;

bool metric(std::string_view units) {
    return units == "m";
}

// Short enough for the inspector's value column: the size, the share of its allowed span, the verdict.
std::string inspectorText(const MemberCheck& c) {
    // A ratio of 0.873 reads as "87 %".
    return c.size + " \u00b7 " + jsNumberText(std::round(c.ratio * 100)) + " % \u00b7 " +
           verdictLabel(c.verdict);
}

} // namespace

StructureStatus::StructureStatus(KeyValueStore& store) : store_(store) {
    // With exceptions off, broken text parses to a discarded value instead of throwing out of the
    // constructor.
    if (std::optional<std::string> text = store_.get(STRUCTURE_LOADS_STORE_KEY))
        loads_ = loadsFromJson(Json::parse(*text, nullptr, false));
}

bool StructureStatus::setLoads(const StructureLoads& loads) {
    // Stored first, so a refusal leaves the loads and the checks as they were.
    if (!store_.set(STRUCTURE_LOADS_STORE_KEY, toJsonText(loadsJson(loads)))) return false;
    loads_ = loads;
    stale_ = true;
    return true;
}

const std::vector<MemberCheck>& StructureStatus::checks(const ShedConfig& design) {
    if (stale_) {
        // Only the flag decides: a different `design` passed without a call to rebuilt() gets the
        // earlier list.
        checks_ = checkStructure(design, loads_);
        stale_ = false;
        ++runs_;
    }
    return checks_;
}

std::vector<PanelRow> structureInspectorRows(const SelectionRecord& record,
                                             const std::vector<MemberCheck>& checks,
                                             const ShedConfig& design) {
    std::vector<PanelRow> rows;
    auto row = [&](std::string label, const MemberCheck& c) {
        rows.push_back({std::move(label), {{PieceStyle::hint, inspectorText(c), false, std::monostate{}}}});
    };
    switch (record.type) {
    case SelectionType::roof:
        for (const MemberCheck& c : checks)
            if (c.member == "rafters") row("Rafters", c);
        break;
    case SelectionType::door:
    case SelectionType::window:
        // A selection without an index becomes -1 and so matches no opening.
        for (const MemberCheck& c : checks)
            if (c.opening && c.opening->isDoor == (record.type == SelectionType::door) &&
                c.opening->index == record.index.value_or(-1))
                row("Header", c);
        break;
    case SelectionType::wall:
    case SelectionType::gable_wall:
        for (const MemberCheck& c : checks) {
            if (!c.opening) continue;
            const Json& list = listAt(design, c.opening->isDoor ? "DOORS" : "WINDOWS");
            if (c.opening->index >= static_cast<int>(list.size())) continue;
            // An opening without a wall counts as south for a door, east for a window.
            std::string wall = textOr(list[c.opening->index], "wall", c.opening->isDoor ? "south" : "east");
            if (wall == record.wall)
                row(std::string(c.opening->isDoor ? "Door " : "Window ") +
                        std::to_string(c.opening->index + 1) + " header",
                    c);
        }
        break;
    case SelectionType::floor:
        for (const MemberCheck& c : checks)
            if (c.member == "floor_joists") row("Floor joists", c);
        break;
    }
    return rows;
}

std::string pressureText(double psf, std::string_view units) {
    // One decimal in psf, two in kPa: 30 psf is 1.436 kPa and shows as 1.44.
    if (!metric(units)) return jsNumberText(std::round(psf * 10) / 10);
    return jsNumberText(std::round(psf * KPA_PER_PSF * 100) / 100);
}

std::optional<double> pressureInPsf(const std::string& text, std::string_view units) {
    std::optional<double> typed = pressureFromText(text);
    if (!typed) return std::nullopt;
    if (!metric(units)) return typed;
    double psf = *typed / KPA_PER_PSF;
    // Checked after the conversion too, because 1.44 kPa is already about 30.1 psf.
    if (psf > MAX_LOAD_PSF) return std::nullopt;
    return psf;
}

std::string_view pressureUnit(std::string_view units) {
    return metric(units) ? "kPa" : "psf";
}

} // namespace tc
