#include "host-store.h"

#include "data-location.h"
#include "log.h"

#include <QStandardPaths>
#include <QtGlobal>

namespace tc {

OpenedKeyValueStore openHostStore(const QString& commandLineDataDir) {
    const QByteArray environmentDir = qgetenv(DATA_DIR_ENVIRONMENT_VARIABLE.data());
    const QString platformDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::string dir = resolveDataDir(commandLineDataDir.toStdString(), environmentDir.toStdString(),
                                           platformDir.toStdString());
    OpenedKeyValueStore opened = openKeyValueStore(databasePathIn(dir));
    if (!opened.warning.empty()) logMessage("storage", opened.warning, LogLevel::Warn);
    return opened;
}

} // namespace tc
