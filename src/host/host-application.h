// The composition root of the desktop program: the one place that creates the platform services
// (the log routing, the design store, the network client with its route to the in-process design
// service, the analytics hook) and the main window with the workspace in it, and starts the
// workspace. Nothing else in the program creates a service.
#pragma once

#include "desktop-analytics.h"
#include "host-config.h"
#include "log-buffer.h"
#include "main-window.h"
#include "qt-http-client.h"
#include "service-router.h"
#include "sqlite-key-value-store.h"
#include "workspace-ui.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

namespace tc {

struct HostOptions {
    QString dataDir{};   // --data-dir; empty for the environment or the platform's default
    QString startLink{}; // a state link the program was started with; empty for none
    // The design service's address for this run (--service, else TC_SERVICE_URL); empty for the
    // address kept in the settings, which is empty for the in-process service.
    QString serviceAddress{};
};

class HostApplication {
  public:
    // Opens the store and builds the window and the workspace; nothing is shown or started yet.
    // `sinceStart` runs from the start of the process, for the start-up phase log lines.
    HostApplication(const HostConfig& config, const HostOptions& options, const QElapsedTimer& sinceStart);
    ~HostApplication();

    // Runs the workspace's start-up (the start link, the first rebuilds) and shows the window;
    // when the store could not be opened, says so in the window, since nothing changed in this
    // run will be kept.
    void start();

    MainWindow& window() { return *window_; }
    WorkspaceUi& workspace() { return *workspace_; }
    KeyValueStore& store() { return *store_.store; }
    // Hosted services: requests with an empty base address are served in-process.
    HttpClient& network() { return router_; }

  private:
    void buildWorkspace();
    // "New shed": the workspace comes up again as at start, in the same window.
    void newShed();
    // Logs how long start-up has taken up to the end of `phase`.
    void logPhase(const char* phase) const;

    const QElapsedTimer& sinceStart_;
    QString startLink_;
    std::string dataDir_;
    std::string serviceAddress_;
    // Before everything else that logs: issue reports quote the run from its start.
    LogBuffer log_;
    LogBufferFeed logFeed_{log_};
    OpenedKeyValueStore store_;
    QtHttpClient http_;
    ServiceRouter router_;
    std::unique_ptr<DesktopAnalytics> analytics_; // outlives the workspace, whose events it takes
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<WorkspaceUi> workspace_;
};

} // namespace tc
