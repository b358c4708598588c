// The desktop host's fixed configuration: application metadata and the main window's settings.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace tc {

struct AppMetadata {
    QString productName;
    QString version;
    QString identifier;    // reverse-domain application and desktop-file identifier
    QStringList iconPaths; // Qt resource paths, smallest first
};

struct WindowSettings {
    QString label; // the window's object name
    QString title;
    QSize initialSize; // logical pixels
    QSize minimumSize;
};

struct HostConfig {
    AppMetadata metadata;
    WindowSettings window;
};

// Builds the configuration and checks it is complete; throws std::runtime_error naming the first
// missing item (an icon resource that was not compiled in, an empty name, a degenerate size).
HostConfig buildHostConfig();

} // namespace tc
