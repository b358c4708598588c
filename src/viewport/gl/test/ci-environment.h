// Whether the tests run in CI, where the GL tests' X display is part of the set-up: without it
// they fail instead of skipping.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tc {

// CI set to anything but "", "0" or "false".
inline bool runningInCi() {
    const QByteArray ci = qgetenv("CI").toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

} // namespace tc
