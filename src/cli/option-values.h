// Values of the command-line options that several commands share. Each parser throws UsageError
// naming the option and the text it could not use.
#pragma once

#include "cli-input.h"
#include "view-state.h"
#include "wall-openings.h"

#include <optional>
#include <string>
#include <vector>

namespace tc::cli {

// Exactly `count` comma-separated finite numbers ("3.5,-2"), or nothing.
std::optional<std::vector<double>> numberList(const std::string& text, std::size_t count);

// One finite number given to `option`.
double parseNumber(const std::string& option, const std::string& text);

// --size WxH: whole pixels, 1 to MAX_VIEW_SIDE each and MAX_IMAGE_PIXELS in all.
struct ViewSize {
    int width, height;
};
inline constexpr int MAX_VIEW_SIDE = 8192;
ViewSize parseViewSize(const std::string& text);

// --cam x,y,z,tx,ty,tz: the camera's position and target in feet.
CameraPose parseCamera(const std::string& text);

// --groups: "none", or a comma list of the layer groups to show; every other group is off.
GroupSwitches parseGroups(const std::string& text);

// --view: "envelope" (also when not given) or "framing".
ViewMode parseView(const std::string& text);

// --wall: "south", "north", "west" or "east".
std::string parseWall(const std::string& text);

// --type: "door" or "window".
OpeningType parseOpeningType(const std::string& text);

// --index: a whole number from 0.
int parseIndex(const std::string& text);

} // namespace tc::cli
