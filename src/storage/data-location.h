// Where the key-value store's database lives on disk. The host gathers the inputs (command line,
// environment, the platform's per-user data folder); the rule itself is plain and testable.
#pragma once

#include <string>
#include <string_view>

namespace tc {

// Name of the environment variable that moves the data folder.
inline constexpr std::string_view DATA_DIR_ENVIRONMENT_VARIABLE = "TC_DATA_DIR";

// The data folder in force: the folder given with `--data-dir DIR` wins, then the TC_DATA_DIR
// environment variable, then the per-user application data folder of the platform. An empty
// text counts as not given. Empty only when all three are empty.
std::string resolveDataDir(std::string_view commandLineDataDir, std::string_view environmentTC_DATA_DIR,
                           std::string_view platformDefault);

// The database file inside a data folder ("DIR/tavish-corrow.sqlite3"). An empty folder gives an
// empty path, which the store treats as "no location".
std::string databasePathIn(std::string_view dir);

} // namespace tc
