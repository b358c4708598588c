#include "service-program.h"

#include "document-worker-pool.h"
#include "document-worker.h"
#include "main-thread-documents.h"

#include <QGuiApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <pthread.h>
#include <string_view>
#include <thread>

namespace tc {

namespace {

// The hidden argument that starts the program as a document worker of its server.
constexpr const char* DOCUMENT_WORKER_MODE = "--document-worker";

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
    std::fprintf(stderr, "%s %s %d %.1f ms id=%s\n", printable(r.method).c_str(), printable(r.path).c_str(),
                 r.status, r.milliseconds, printable(r.id).c_str());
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

// The worker mode: documents for one server over the pipe it opened, until it closes the pipe.
// OpenGL in Qt runs on the thread of the application object, so the main thread keeps the GUI
// application and its event loop, and the frames are read on a second thread that hands each
// document to it through MainThreadDocuments. Without a display there is no GUI application and
// the documents are made without their views.
int runDocumentWorker(const ServiceProgram& program) {
    // Ctrl+C reaches the whole process group; the server decides when its workers end, by
    // closing their pipes.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        const std::shared_ptr<ServiceDocuments> documents = program.makeDocuments();
        if (!documents) return 1;
        serveDocumentFrames(*documents);
        return 0;
    }
    qInstallMessageHandler(qtMessageHandler);
    qputenv("QT_QPA_PLATFORM", "xcb"); // GL needs the real X platform, whatever the caller set
    // QGuiApplication keeps a reference to its argc.
    static int qtArgc = 1;
    static char qtName[] = "tavish-corrow-service";
    static char* qtArgv[] = {qtName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    std::shared_ptr<ServiceDocuments> made = program.makeDocuments();
    if (!made) return 1;
    MainThreadDocuments mainThread(std::move(made));
    std::thread reader([&] {
        serveDocumentFrames(mainThread);
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int status = application.exec();
    // The loop can also end without the reader (the X connection went away): its document then
    // gets its error, and the pipe's end comes when the server gives up on this worker.
    mainThread.shutdown();
    reader.join();
    return status;
}

// The documents of the server: a pool of this program started again in its worker mode.
std::shared_ptr<DocumentWorkerPool> startWorkers(const ServiceOptions& options) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        std::fprintf(stderr, "DISPLAY is not set: build plans are made without their views\n");
    // Plans are drawn in parallel by the workers, so software GL gets each worker's share of the
    // cores rather than a thread per core in every worker, which only contend under load.
    const std::vector<std::string> environment = {
        "LP_NUM_THREADS=" + std::to_string(std::max(1, usableCores() / options.workers))};
    return std::make_shared<DocumentWorkerPool>(
        DocumentWorkerPool::Options{.command = {self.string(), DOCUMENT_WORKER_MODE},
                                    .workers = options.workers,
                                    .environment = environment});
}

} // namespace

int runServiceProgram(int argc, char** argv, const ServiceProgram& program) {
    if (argc == 2 && std::string_view(argv[1]) == DOCUMENT_WORKER_MODE && program.makeDocuments)
        return runDocumentWorker(program);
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

    const std::shared_ptr<DocumentWorkerPool> workers =
        program.makeDocuments ? startWorkers(options) : nullptr;
    if (program.makeDocuments && !workers)
        std::fprintf(stderr, "no documents (they could not be made): the document endpoints answer 503\n");

    ServiceHandler handler;
    try {
        handler = program.makeHandler(options, workers);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot start the service: %s\n", e.what());
        return 1;
    }
    auto health = [workers, problem = handler.problem] {
        return ServiceHealth{.problem = problem ? problem() : "",
                             .workers = workers ? workers->size() : 0,
                             .freeWorkers = workers ? workers->freeWorkers() : 0};
    };
    ServiceServer server({.host = options.host, .port = options.port, .log = logRequest, .health = health},
                         std::move(handler.handle));
    if (const std::string error = server.start(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Only once the port is taken, so a server that cannot listen starts no worker.
    if (workers) workers->start();
    std::printf("listening on %s, data in %s\n", addressOf(options.host, server.port()).c_str(),
                options.database.empty() ? options.dataDir.c_str() : "the database");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopping, &signal);
    std::fprintf(stderr, "stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    server.stop();
    return 0;
}

} // namespace tc
