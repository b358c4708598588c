#include "data-location.h"

#include <filesystem>

namespace tc {

std::string resolveDataDir(std::string_view commandLineDataDir, std::string_view environmentTC_DATA_DIR,
                           std::string_view platformDefault) {
    if (!commandLineDataDir.empty()) return std::string(commandLineDataDir);
    if (!environmentTC_DATA_DIR.empty()) return std::string(environmentTC_DATA_DIR);
    return std::string(platformDefault);
}

std::string databasePathIn(std::string_view dir) {
    if (dir.empty()) return {};
    // path's operator/ copes with a trailing separator, so "DIR/" does not give "DIR//file".
    return (std::filesystem::path(dir) / "tavish-corrow.sqlite3").string();
}

} // namespace tc
