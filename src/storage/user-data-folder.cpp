/*
 * Appends the application's name to the XDG folder, relative or not, or else to the home folder's
 * ".local/share".
 */
#include "user-data-folder.h"

#include <filesystem>

namespace tc {

std::string userDataFolder(std::string_view xdgDataHome, std::string_view home) {
    std::filesystem::path base;
    if (!xdgDataHome.empty())
        base = xdgDataHome;
    else if (!home.empty())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (base / APPLICATION_FOLDER_NAME).string();
}

} // namespace tc
