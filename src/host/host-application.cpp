#include "host-application.h"

#include "design-service.h"
#include "desktop-analytics.h"
#include "host-store.h"
#include "in-process-design-service.h"
#include "log.h"
#include "program-documents.h"
#include "qt-message-routing.h"
#include "queued-post.h"
#include "viewport-widget.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>

namespace tc {

namespace {

// A failure after start-up: say where in the host it happened and end the event loop.
void reportCouldNotRun(const QString& why) {
    logMessage("host", "Tavish Corrow could not run: " + why.toStdString(), LogLevel::Error);
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

// Every event the workspace raises goes through usage analytics.
ControllerHooks analyticsHooks(DesktopAnalytics& analytics) {
    ControllerHooks hooks;
    hooks.track = [&analytics](std::string_view event, const Json& properties) {
        analytics.track(event, properties);
    };
    return hooks;
}

// Qt's own messages join the program's log before anything can print one.
OpenedKeyValueStore routeLogThenOpenStore(const std::string& dataDir) {
    installQtMessageRouting();
    return openHostStore(dataDir);
}

// The design service answering in-process, keeping its issues and screenshots beside the store.
std::shared_ptr<ServiceHandler> inProcessService(const std::string& dataDir) {
    auto service = std::make_shared<DesignService>(
        DesignService::Setup{std::filesystem::path(dataDir) / "service", makeProgramDocuments()});
    if (!service->error().empty()) logMessage("service", service->error(), LogLevel::Warn);
    return std::make_shared<InProcessDesignService>(std::move(service));
}

} // namespace

HostApplication::HostApplication(const HostConfig& config, const HostOptions& options,
                                 const QElapsedTimer& sinceStart)
    : sinceStart_(sinceStart), startLink_(options.startLink), dataDir_(hostDataDir(options.dataDir)),
      serviceAddress_(options.serviceAddress.toStdString()), store_(routeLogThenOpenStore(dataDir_)),
      router_(http_, queuedPost(qApp)) {
    recordTerminationsIn(log_);
    logPhase("store opened");
    router_.setServiceHandler(inProcessService(dataDir_));
    // Started before the workspace, so its first event already finds the analytics decided.
    analytics_ = std::make_unique<DesktopAnalytics>(*store_.store, "desktop-linux");
    window_ = std::make_unique<MainWindow>(config.window);
    buildWorkspace();
    logPhase("window built");
    QObject::connect(window_.get(), &MainWindow::shutdownRequested, window_.get(), [this] {
        if (workspace_) workspace_->shutdown();
        analytics_->leave();
    });

    ViewportWidget* viewport = window_->viewport();
    QObject::connect(viewport, &ViewportWidget::renderingFailed, window_.get(), &reportCouldNotRun);
    QObject::connect(viewport, &ViewportWidget::firstFrameDrawn, window_.get(), [this] {
        // Tools read this line; keep its wording.
        logMessage("host", "first frame drawn " + std::to_string(sinceStart_.elapsed()) + " ms after start");
    });
}

HostApplication::~HostApplication() {
    // The workspace refers to the window's widgets and the store: it goes first.
    workspace_.reset();
    window_.reset();
}

void HostApplication::start() {
    std::optional<StateLinkContents> link;
    if (!startLink_.isEmpty()) link = readStateLink(startLink_.toStdString());
    workspace_->start(link ? &*link : nullptr);
    logPhase("workspace started");
    window_->show();
    logPhase("window shown");
    if (!store_.notice.empty()) workspace_->prompts().alert(store_.notice);
}

void HostApplication::buildWorkspace() {
    workspace_ = std::make_unique<WorkspaceUi>(
        *window_, *window_->viewport(), *store_.store, analyticsHooks(*analytics_),
        [this] {
            // Once the press that asked for it has returned: its widget goes with the old workspace.
            QTimer::singleShot(0, window_.get(), [this] { newShed(); });
        },
        WorkspaceService{&router_, serviceAddress_, &log_,
                         [this] { return analytics_->analytics().mayShareUsage(); }});
}

void HostApplication::newShed() {
    workspace_->shutdown();
    workspace_.reset();
    buildWorkspace();
    // A fresh start from the defaults, without the link the program was started with; the
    // window stays.
    startLink_.clear();
    workspace_->start(nullptr, false);
}

void HostApplication::logPhase(const char* phase) const {
    logMessage("host", std::string(phase) + " " + std::to_string(sinceStart_.elapsed()) + " ms after start");
}

} // namespace tc
