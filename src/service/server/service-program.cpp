#include "service-program.h"

#include "main-thread-documents.h"
#include "service-options.h"

#include <QGuiApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <pthread.h>
#include <thread>

namespace tc {

namespace {

sigset_t stopSignals() {
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    return stopping;
}

// A path is percent-decoded by the time it is logged; a decoded line break must not start a
// forged log line.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if ((unsigned char)c < 0x20 || c == 0x7f) c = '?';
    return out;
}

void logRequest(const ServedRequest& r) {
    // One call per line: stderr is unbuffered and the stream lock keeps the pool's lines whole.
    std::fprintf(stderr, "%s %s %d %.1f ms\n", printable(r.method).c_str(), printable(r.path).c_str(),
                 r.status, r.milliseconds);
}

// Qt's chatter stays on one line each; a fatal start-up failure (no X server answering at
// DISPLAY) ends as one line and status 1 rather than an abort.
void qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string line = printable(message.toStdString());
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "qt: %s\n", line.c_str());
        return;
    }
    std::fprintf(stderr, "cannot start the documents' GUI application: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

std::string addressOf(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

} // namespace

int runServiceProgram(int argc, char** argv, const ServiceProgram& program) {
    ServiceOptions options;
    try {
        options = parseServiceOptions({argv + 1, argv + argc});
    } catch (const ServiceUsageError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(SERVICE_USAGE, stdout);
        return 0;
    }

    // Blocked before any thread starts, so every thread inherits the mask and the signals wait
    // for sigwait below instead of interrupting whichever thread they hit.
    const sigset_t stopping = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // An ignored signal is dropped rather than left pending for sigwait, and a shell starts
    // background jobs with SIGINT ignored.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // A client gone mid-reply is a failed write for that request, not the end of the server.
    std::signal(SIGPIPE, SIG_IGN);

    // OpenGL in Qt runs on the thread of the application object, so the main thread keeps the
    // GUI application and its event loop, and the documents reach it through MainThreadDocuments.
    // Without a display, or with nothing to draw, there is no GUI application at all.
    const bool gui = program.makeDocuments && !qEnvironmentVariableIsEmpty("DISPLAY");
    // QGuiApplication keeps a reference to its argc.
    static int qtArgc = 1;
    static char qtName[] = "tavish-corrow-service";
    static char* qtArgv[] = {qtName, nullptr};
    std::unique_ptr<QGuiApplication> application;
    std::shared_ptr<ServiceDocuments> documents;
    std::shared_ptr<MainThreadDocuments> mainThread; // documents' route while there is a GUI application
    if (gui) {
        qInstallMessageHandler(qtMessageHandler);
        qputenv("QT_QPA_PLATFORM", "xcb"); // GL needs the real X platform, whatever the caller set
        application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        if (std::shared_ptr<ServiceDocuments> made = program.makeDocuments())
            documents = mainThread = std::make_shared<MainThreadDocuments>(std::move(made));
        else
            application.reset(); // nothing to draw after all
    } else if (program.makeDocuments) {
        // Without a display the documents are made without their views, on the pool's threads.
        documents = program.makeDocuments();
        std::fprintf(stderr, "DISPLAY is not set: build plans are made without their views\n");
    }
    if (program.makeDocuments && !documents)
        std::fprintf(stderr, "no documents (they could not be made): the document endpoints answer 503\n");

    ServiceRequestHandler handler;
    try {
        handler = program.makeHandler(options.dataDir, documents);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot start the service: %s\n", e.what());
        return 1;
    }
    ServiceServer server({.host = options.host, .port = options.port, .log = logRequest}, std::move(handler));
    if (const std::string error = server.start(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s, data in %s\n", addressOf(options.host, server.port()).c_str(),
                options.dataDir.c_str());
    std::fflush(stdout);

    if (!application) {
        int signal = 0;
        sigwait(&stopping, &signal);
        std::fprintf(stderr, "stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
        server.stop();
        return 0;
    }

    std::atomic<bool> signalled = false;
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        std::fprintf(stderr, "stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
        // Stopped here rather than after the loop: a request in progress may be waiting for a
        // document from the main thread, whose loop runs until the server has finished.
        server.stop();
        QMetaObject::invokeMethod(application.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int status = application->exec();
    // After a signal the server has already finished. The loop can also end without one (the X
    // connection went away): then requests may be waiting for documents that no loop will make,
    // so they get their error before the waiter is woken to stop the server.
    mainThread->shutdown();
    if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return signalled ? 0 : (status != 0 ? status : 1);
}

} // namespace tc
