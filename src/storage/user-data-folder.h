// The per-user folder the desktop program keeps its data in when neither --data-dir nor
// TC_DATA_DIR names one, for tools that run without the interface toolkit. The host asks the
// toolkit for its application data location, which on this platform is the XDG data home
// followed by the application's name; this is the same rule in plain code.
#pragma once

#include <string>
#include <string_view>

namespace tc {

// The application's name as the host gives it to the toolkit, and so the folder's name.
inline constexpr std::string_view APPLICATION_FOLDER_NAME = "Tavish Corrow";

// "{xdgDataHome}/Tavish Corrow", or "{home}/.local/share/Tavish Corrow" when xdgDataHome is empty
// (the values of XDG_DATA_HOME and HOME). Empty when both are empty: no folder is known.
std::string userDataFolder(std::string_view xdgDataHome, std::string_view home);

} // namespace tc
