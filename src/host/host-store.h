// Opens the interface's persistent key-value store in the host's data folder.
#pragma once

#include "sqlite-key-value-store.h"

#include <QString>

namespace tc {

// The store in `commandLineDataDir` (from --data-dir; empty when not given), else in TC_DATA_DIR,
// else in the platform's per-user application data folder. Never fails: when the database cannot
// be used the store lives in memory for this run and the warning says why (it is also logged).
OpenedKeyValueStore openHostStore(const QString& commandLineDataDir);

} // namespace tc
