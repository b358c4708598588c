/*
 * Lays each environment value that is present over its built-in one, independently, so a run can
 * replace the host and keep the key.
 */
#include "analytics-settings.h"

namespace tc {

AnalyticsSettings
resolveAnalyticsSettings(AnalyticsSettings built,
                         const std::function<std::optional<std::string>(const char*)>& environment) {
    if (std::optional<std::string> key = environment("TC_ANALYTICS_KEY")) built.key = std::move(*key);
    if (std::optional<std::string> host = environment("TC_ANALYTICS_HOST")) built.host = std::move(*host);
    return built;
}

} // namespace tc
