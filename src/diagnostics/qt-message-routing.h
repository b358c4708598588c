// Qt's own messages (qDebug, qInfo, qWarning, qCritical, qFatal, from Qt itself or from our code)
// go into the program's log like every other message.
#pragma once

namespace tc {

// Installs the process-wide Qt message handler. A message that starts with "[" already names its
// source and is logged as it is; any other gets the prefix "[qt] " and, when it has a logging
// category other than the default, "category: " after that. qDebug logs on the plain
// channel, qInfo on info, qWarning on warn, qCritical and qFatal on error; after a qFatal
// message Qt still aborts the program. Installing again changes nothing.
void installQtMessageRouting();

} // namespace tc
