// The flag of a problem on the 3D view as it goes to the issue service: the annotated picture,
// the design, the view, the camera and the user's note.
#pragma once

#include "config-readers.h"
#include "http-client.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

struct FlagCamera {
    std::array<double, 3> position{};
    std::array<double, 3> target{};
};

// The multipart form of "/api/tc/debug-screenshot": image (a PNG named "debug_screenshot.png"),
// config (compact JSON), view, camera ({"pos", "target"} as compact JSON at full precision) and
// description, in that order.
MultipartRequest debugScreenshotRequest(std::string baseAddress, std::string png, const Json& config,
                                        std::string_view view, const FlagCamera& camera,
                                        std::string_view description);

// The service's answer: `path` when it reads as JSON (empty when the object has none), or why
// the flag failed when it does not.
struct FlagOutcome {
    bool saved = false;
    std::string path{};
    std::string error{};
};
FlagOutcome readFlagReply(const HttpReply& reply);

} // namespace tc
