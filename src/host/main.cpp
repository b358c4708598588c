// tavish-corrow: the desktop host. Builds the fixed configuration on a start-up thread, opens the
// key-value store and the one main window, and runs until the window closes.
#include "host-config.h"
#include "host-store.h"
#include "main-window.h"
#include "startup-thread.h"
#include "surface-format.h"
#include "viewport-widget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>

namespace {

// A failure after start-up: say where in the host it happened and end the event loop.
void reportCouldNotRun(const QString& why, const char* file, int line) {
    qCritical("Tavish Corrow could not run: %s (%s:%d)", qPrintable(why), file, line);
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

QString readStyleSheet() {
    QFile file(":/styles.qss");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();

    tc::HostConfig config;
    const std::string failure =
        tc::runOnStartupThread([&config] { config = tc::buildHostConfig(); }, tc::STARTUP_STACK_BYTES);
    if (!failure.empty()) qFatal("Tavish Corrow cannot start: %s", failure.c_str());

    QCoreApplication::setApplicationName(config.metadata.productName);
    QCoreApplication::setApplicationVersion(config.metadata.version);
    QCoreApplication::setOrganizationDomain(config.metadata.identifier);
    QGuiApplication::setDesktopFileName(config.metadata.identifier);
    tc::useViewportSurfaceFormat();
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Garden shed designer with live framing, 3D view and materials list.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        "data-dir", "Keep the design store in DIR (default: the user's data folder).", "DIR");
    parser.addOption(dataDir);
    parser.process(application);

    QIcon icon;
    for (const QString& path : config.metadata.iconPaths) icon.addFile(path);
    QApplication::setWindowIcon(icon);
    application.setStyleSheet(readStyleSheet());

    // Kept for the whole run; the design library and the other stored records use it.
    tc::OpenedKeyValueStore store = tc::openHostStore(parser.value(dataDir));

    tc::MainWindow window(config.window, *store.store);
    window.setWindowIcon(icon);
    QObject::connect(window.viewport(), &tc::ViewportWidget::renderingFailed, &window,
                     [](const QString& why) { reportCouldNotRun(why, __FILE__, __LINE__); });
    QObject::connect(window.viewport(), &tc::ViewportWidget::firstFrameDrawn, &window, [&sinceStart] {
        qInfo("[host] first frame drawn %lld ms after start", static_cast<long long>(sinceStart.elapsed()));
    });
    window.show();
    return application.exec();
}
