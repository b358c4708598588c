// Where the events go: the project key and the service's address, set when the program is built
// and overridable from the environment for a run.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tc {

struct AnalyticsSettings {
    std::string key{};  // the project key; a secret of the build, never logged
    std::string host{}; // the service's address, "https://example.org"

    // Without a key or an address nothing can be sent: events go to the log instead.
    bool developmentMode() const { return key.empty() || host.empty(); }
};

// The environment variables TC_ANALYTICS_KEY and TC_ANALYTICS_HOST, when set (even to an empty
// text, which turns sending off for the run), take the place of the built-in values.
// environment: the value of a variable, none when it is not set.
AnalyticsSettings
resolveAnalyticsSettings(AnalyticsSettings built,
                         const std::function<std::optional<std::string>(const char*)>& environment);

} // namespace tc
