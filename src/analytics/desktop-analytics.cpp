/*
 * Assembles the analytics logic from Qt parts and starts it in the constructor. Settings decide
 * whether a sender exists; without one the logic disables itself and no reachability watch is
 * made. On closing, leave() raises the last event and runs the event loop for a short time so that
 * answers can still arrive.
 */
#include "desktop-analytics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

#include <random>

namespace tc {

namespace {

std::optional<std::string> environmentValue(const char* name) {
    // Keeps a variable set to an empty text apart from one that is not set.
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

} // namespace

AnalyticsSettings desktopAnalyticsSettings() {
    return resolveAnalyticsSettings({.key = TC_ANALYTICS_KEY, .host = TC_ANALYTICS_HOST}, environmentValue);
}

bool doNotTrackRequested() {
    return qEnvironmentVariable("DO_NOT_TRACK") == "1";
}

DesktopAnalytics::DesktopAnalytics(KeyValueStore& store, std::string platform, AnalyticsSettings settings) {
    if (!settings.developmentMode())
        sender_ = std::make_unique<HttpCaptureSender>(http_, settings.host, settings.key);
    // Shared, so that copies of the function below advance one generator instead of repeating its
    // numbers.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    analytics_ = std::make_unique<Analytics>(AnalyticsSetup{
        .store = &store,
        .sender = sender_.get(),
        .retryTimer = &retryTimer_,
        .platform = std::move(platform),
        .appVersion = std::string(ANALYTICS_APP_VERSION),
        .privacySignal = doNotTrackRequested,
        .nowMs = [] { return std::int64_t(QDateTime::currentMSecsSinceEpoch()); },
        .random = [generator] { return std::uint32_t((*generator)()); },
    });
    analytics_->start();
    // Only a run that sends needs to know whether it can.
    if (!analytics_->disabled()) {
        reachability_ = std::make_unique<NetworkReachability>(
            [this](bool reachable) { analytics_->setNetworkReachable(reachable); });
        // The callback reports changes only, so the present state is passed on once by hand.
        analytics_->setNetworkReachable(reachability_->reachable());
    }
}

void DesktopAnalytics::leave() {
    analytics_->leave();
    QElapsedTimer waited;
    // Answers come through the event loop, so it must run here for idle() to become true.
    waited.start();
    // Only the answers of the sends under way are needed; the rest of the program is shutting down.
    while (!analytics_->idle() && waited.elapsed() < LEAVE_WAIT.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace tc
