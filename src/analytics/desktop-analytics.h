// Usage analytics on the desktop: the analytics logic with a batch sender over Qt's network stack,
// a Qt retry timer, the system's reachability and the do-not-track signal.
#pragma once

#include "analytics-settings.h"
#include "analytics.h"
#include "http-capture-sender.h"
#include "network-reachability.h"
#include "qt-http-client.h"
#include "qt-retry-timer.h"

#include <memory>

namespace tc {

// How long a batch may go without any answer before it counts as failed and waits for a retry.
inline constexpr std::chrono::milliseconds CAPTURE_REQUEST_TIMEOUT{10000};
// How long closing the window may wait for the last events to go out.
inline constexpr std::chrono::milliseconds LEAVE_WAIT{2000};

// The built-in key and address (the CMake settings TC_ANALYTICS_KEY and TC_ANALYTICS_HOST), with
// the environment variables of the same names in their place when set.
AnalyticsSettings desktopAnalyticsSettings();

// DO_NOT_TRACK=1 in the environment: the user asks not to be tracked.
bool doNotTrackRequested();

class DesktopAnalytics {
  public:
    // Uses the settings, sends nothing in development mode, and starts at once (see
    // Analytics::start); the version reported is ANALYTICS_APP_VERSION. store outlives this
    // object. Make and use on the interface thread.
    DesktopAnalytics(KeyValueStore& store, std::string platform,
                     AnalyticsSettings settings = desktopAnalyticsSettings());

    void track(std::string_view event, const Json& properties) { analytics_->track(event, properties); }

    // The window closes: sends the page-leave event and waits for what is under way to be
    // delivered, at most LEAVE_WAIT, since the program ends right after.
    void leave();
    Analytics& analytics() { return *analytics_; }

  private:
    QtHttpClient http_{CAPTURE_REQUEST_TIMEOUT};
    QtRetryTimer retryTimer_;
    std::unique_ptr<HttpCaptureSender> sender_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<NetworkReachability> reachability_;
};

} // namespace tc
