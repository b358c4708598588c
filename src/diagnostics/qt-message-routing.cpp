/*
 * Sends each message Qt emits to the program's log as UTF-8 text, on a level chosen from its Qt
 * type.
 */
#include "qt-message-routing.h"

#include "log.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace tc {
namespace {

// The view borrows the array's bytes, so the array must outlive it and stay unmodified while it is
// used.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

LogLevel levelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return LogLevel::Log;
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warn;
    case QtCriticalMsg:
    case QtFatalMsg:
        return LogLevel::Error;
    }
    return LogLevel::Log;
}

// A warning "x" in category "qt.network.ssl" is logged as "[qt] qt.network.ssl: x" on warn, while
// "[host] x" passes through without its category. A null category counts as none.
void routeToLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QByteArray message = text.toUtf8();
    if (message.startsWith('[')) return logLine(view(message), levelOf(type));
    // Qt's own messages come in categories ("qt.network.ssl"); name them as Qt's default output does.
    if (context.category && qstrcmp(context.category, "default") != 0)
        message.prepend(QByteArray(context.category) + ": ");
    logMessage("qt", view(message), levelOf(type));
}

} // namespace

void installQtMessageRouting() {
    qInstallMessageHandler(routeToLog);
}

} // namespace tc
