// The host's data folder and the interface's persistent key-value store in it.
#pragma once

#include "sqlite-key-value-store.h"

#include <QString>
#include <string>

namespace tc {

// `commandLineDataDir` (from --data-dir; empty when not given), else TC_DATA_DIR, else the
// platform's per-user application data folder.
std::string hostDataDir(const QString& commandLineDataDir);

// The store in `dataDir`. Never fails: when the database cannot be used the store lives in memory
// for this run and the warning says why (it is also logged).
OpenedKeyValueStore openHostStore(const std::string& dataDir);

} // namespace tc
