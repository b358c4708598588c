#include "display-application.h"

#include "commands.h"
#include "surface-format.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tc::cli {

namespace {

// The command named in the fatal message; one drawing command runs per process.
std::string displayCommand;

void displayMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static QString lastWarning;
    if (type == QtWarningMsg) lastWarning = message;
    if (type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg) return;
    const QString reason = (lastWarning.isEmpty() ? message : lastWarning).section('\n', 0, 0);
    std::fprintf(stderr, "%s needs an X display: %s\n", displayCommand.c_str(), qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

DisplayApplication::DisplayApplication(std::string_view command) {
    displayCommand = command;
    // Without a display Qt's xcb platform would abort; an unreachable one is caught by the handler.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) throw UsageError(displayCommand + " needs an X display: DISPLAY is not set");
    qInstallMessageHandler(displayMessageHandler);
    qputenv("QT_QPA_PLATFORM", "xcb"); // GL needs the real X platform, whatever the caller set
    useViewportSurfaceFormat();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

} // namespace tc::cli
