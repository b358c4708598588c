// The working shed: the one unsaved design kept under `_tc_working_shed`, so the user can step
// into a saved design and come back to the shed they were working on.
#pragma once

#include "shed-templates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

inline constexpr std::string_view WORKING_SHED_KEY = "_tc_working_shed";

// The stored working shed, as read.
struct WorkingShedSnapshot {
    std::string name;       // "" when the stored name is missing or not text
    ShedConfig config;      // the stored config when it is an object, else null
    std::string templateId; // as stored; "" when missing or not text
    double savedAt = 0;     // ms since the epoch; 0 when missing or not a number

    bool hasConfig() const { return config.is_object(); }
};

// Reads a stored value (nothing for an absent key) through the bounded record reader. An absent
// value, one that does not parse, and one that is not a JSON object all mean no working shed.
std::optional<WorkingShedSnapshot> readWorkingShed(const std::optional<std::string>& stored);

// True when `stored` is a JSON object within the reader's bounds; anything else must be kept
// before it is replaced.
bool isReadableWorkingShed(std::string_view stored);

// The record to store for the live design: {name, config, template, savedAt}; the name is the
// design's NAME or its default name, the template always DEFAULT_TEMPLATE_ID.
Json workingShedRecord(const ShedConfig& live, std::int64_t nowMs);

} // namespace tc
