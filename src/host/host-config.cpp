/*
 * Fills in the fixed application and window settings and then checks them, so a caller gets either
 * a complete configuration or an exception carrying the text of the first failed check.
 */
#include "host-config.h"

#include <QFile>
#include <stdexcept>

namespace tc {

namespace {

void require(bool ok, const QString& what) {
    if (!ok) throw std::runtime_error(("host configuration: " + what).toStdString());
}

} // namespace

HostConfig buildHostConfig() {
    HostConfig config;
    config.metadata = {"Tavish Corrow",
                       "1.0.0",
                       "com.lathewick.rezuzezivida",
                       {":/icons/icon-32.png", ":/icons/icon-128.png", ":/icons/icon-256.png"}};
    config.window = {"main", config.metadata.productName, QSize(1400, 900), QSize(900, 600)};

    require(!config.metadata.productName.isEmpty() && !config.metadata.version.isEmpty(), "no product name");
    for (const QString& icon : config.metadata.iconPaths)
        require(QFile::exists(icon), "icon " + icon + " is not packaged");
    // expandedTo takes the larger of each dimension, so the comparison holds only if the initial
    // size reaches the minimum both ways: 1400x900 expanded to 900x600 stays 1400x900 and passes.
    require(config.window.minimumSize.isValid() &&
                config.window.initialSize.expandedTo(config.window.minimumSize) == config.window.initialSize,
            "window size below its minimum");
    return config;
}

} // namespace tc
