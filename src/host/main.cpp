// tavish-corrow: the desktop host. Builds the fixed configuration on a start-up thread, then hands
// over to the composition root, which opens the store and the one main window; runs until the
// window closes.
#include "host-application.h"
#include "startup-thread.h"
#include "surface-format.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QIcon>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();

    tc::HostConfig config;
    // The lambda fills the local config by reference, which works because runOnStartupThread joins
    // its thread before returning. An exception from buildHostConfig comes back as text.
    const std::string failure =
        tc::runOnStartupThread([&config] { config = tc::buildHostConfig(); }, tc::STARTUP_STACK_BYTES);
    // qFatal ends the process, so everything below can rely on a checked configuration.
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
    const QCommandLineOption service("service",
                                     "Ask the design service at URL (default: TC_SERVICE_URL, else the address in "
                                     "the settings, else the service built into the program).",
                                     "URL");
    parser.addOption(service);
    parser.addPositionalArgument("link", "A shared state link to open (tavish-corrow://open?config=...).", "[link]");
    // Exits the process itself on --help, --version or an unknown option, so the host is not
    // created in those cases.
    parser.process(application);
    const QStringList links = parser.positionalArguments();

    QIcon icon;
    for (const QString& path : config.metadata.iconPaths) icon.addFile(path);
    QApplication::setWindowIcon(icon);

    // Tests whether the option was given, not whether it is empty: an explicit empty --service
    // still overrides TC_SERVICE_URL and leaves the choice to the address in the settings.
    const QString serviceAddress =
        parser.isSet(service) ? parser.value(service) : qEnvironmentVariable("TC_SERVICE_URL");
    // Declared after application and sinceStart, so it is destroyed before both: its widgets need
    // the application object, and it keeps a reference to the timer. Only the first positional
    // link is passed on.
    tc::HostApplication host(config,
                             {parser.value(dataDir), links.isEmpty() ? QString() : links.front(), serviceAddress},
                             sinceStart);
    host.window().setWindowIcon(icon);
    host.start();
    return application.exec();
}
