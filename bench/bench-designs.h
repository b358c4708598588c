// Designs the benchmarks frame, and a timing helper for the ratios they report.
#pragma once

#include "shed-templates.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace tc::bench {

// The heaviest design a user can make with the editors: the largest plan, tallest walls, steepest
// pitch, deepest rafters, tightest spacings, split plates, and openings on every wall and gable.
inline ShedConfig stressDesign() {
    Json doors = Json::array({
        {{"wall", "south"}, {"type", "double"}, {"width", 60}, {"height", 80}, {"x_center_pct", 30}},
        {{"wall", "west"},
         {"type", "single"},
         {"width", 36},
         {"height", 80},
         {"x_center_pct", 50},
         {"swing", "right"}},
        {{"wall", "east"}, {"type", "single"}, {"width", 36}, {"height", 80}, {"x_center_pct", 70}},
        {{"wall", "north"},
         {"type", "single"},
         {"width", 36},
         {"height", 40},
         {"x_center_pct", 50},
         {"gable", true}},
    });
    Json windows = Json::array();
    auto window = [&](const char* wall, double pct, bool gable) {
        Json w = {{"wall", wall},        {"width", 24},    {"height", 36},  {"sill_height", gable ? 150 : 40},
                  {"x_center_pct", pct}, {"grid_cols", 2}, {"grid_rows", 3}};
        if (gable) w["gable"] = true;
        windows.push_back(w);
    };
    window("south", 75, false);
    window("north", 25, false);
    window("north", 75, false);
    window("west", 20, false);
    window("west", 80, false);
    window("east", 30, false);
    window("south", 50, true);
    window("north", 30, true);
    return mergeConfig({{"WIDTH", 24},
                        {"DEPTH", 30},
                        {"WALL_HEIGHT", 12},
                        {"ROOF_PITCH", 12},
                        {"RAFTER_SIZE", "2x12"},
                        {"STUD_SPACING", 12},
                        {"RAFTER_SPACING", 12},
                        {"TRIM", true},
                        {"MAX_PLATE_LENGTH", 8},
                        {"DOORS", doors},
                        {"WINDOWS", windows}});
}

// The stress design with the heaviest gambrel barn the editors can make (steepest lower pitch,
// break near the walls), on piers, a sliding door on the south wall and a ramp up to it.
inline ShedConfig gambrelStressDesign() {
    ShedConfig c = stressDesign();
    c["ROOF_TYPE"] = "gambrel";
    c["LOWER_PITCH"] = 30;
    c["UPPER_PITCH"] = 12;
    c["GAMBREL_BREAK"] = 0.2;
    c["FOUNDATION"] = "piers";
    c["PIER_SPACING"] = 1;
    c["DOORS"][0]["type"] = "sliding";
    c["RAMP"] = {{"wall", "south"}, {"width", 72}, {"length", 8}};
    return c;
}

// Median seconds of `repetitions` timed calls of `work`.
template <class Work> double medianSeconds(int repetitions, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace tc::bench
