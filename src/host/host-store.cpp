/*
 * Collects the candidate data folders from the command line, the environment and the platform,
 * leaves the choice to resolveDataDir, and opens the database in a given folder.
 */
#include "host-store.h"

#include "data-location.h"
#include "log.h"

#include <QStandardPaths>
#include <QtGlobal>

namespace tc {

std::string hostDataDir(const QString& commandLineDataDir) {
    const QByteArray environmentDir = qgetenv(DATA_DIR_ENVIRONMENT_VARIABLE.data());
    // Qt builds this path from the application's name, so the name must be set before the call.
    const QString platformDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return resolveDataDir(commandLineDataDir.toStdString(), environmentDir.toStdString(), platformDir.toStdString());
}

OpenedKeyValueStore openHostStore(const std::string& dataDir) {
    OpenedKeyValueStore opened = openKeyValueStore(databasePathIn(dataDir));
    if (!opened.warning.empty()) logMessage("storage", opened.warning, LogLevel::Warn);
    return opened;
}

} // namespace tc
