// Usage analytics: named events with a few properties, tied to an anonymous device id, sent to the
// analytics service in batches. Off with the privacy signal or the opt-out key; queued while the
// network or the service cannot be reached, and sent later marked `was_offline`.
//
// Plain C++: the platform provides the store, the sender, the retry timer, the clock and the
// privacy signal, and reports reachability. Used on the interface thread only.
#pragma once

#include "capture-sender.h"
#include "key-value-store.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

inline constexpr std::string_view DEVICE_ID_KEY = "_tc_device_id";
// The version every event reports (the registered `app_version`).
inline constexpr std::string_view ANALYTICS_APP_VERSION = "1.0.0-dev";
// The service's own events: the user identified by the device id, and the interface closing.
inline constexpr std::string_view IDENTIFY_EVENT = "$identify";
inline constexpr std::string_view PAGE_LEAVE_EVENT = "$pageleave";
// The text "true" under this key switches analytics off; read at every event.
inline constexpr std::string_view OPT_OUT_KEY = "analytics_opt_out";
// A JSON array mirroring the newest queued events, each {"event", "props"}.
inline constexpr std::string_view QUEUE_MIRROR_KEY = "_aq";
inline constexpr std::size_t QUEUE_MIRROR_LIMIT = 200;
// Events per request; a long offline queue goes out in several requests, in order.
inline constexpr std::size_t EVENTS_PER_BATCH = 100;
// The wait before sending again after a failed attempt doubles from the first to the last.
inline constexpr std::chrono::milliseconds FIRST_RETRY_DELAY{1000};
inline constexpr std::chrono::milliseconds LAST_RETRY_DELAY{60000};

struct AnalyticsSetup {
    KeyValueStore* store = nullptr;   // required; outlives the Analytics
    CaptureSender* sender = nullptr;  // none: development mode, events go to the log
    RetryTimer* retryTimer = nullptr; // required with a sender
    std::string platform{};           // "desktop-linux" for example
    std::string appVersion{};
    std::function<bool()> privacySignal{};   // the user's do-not-track signal; none: off
    std::function<std::int64_t()> nowMs{};   // required: milliseconds since the epoch
    std::function<std::uint32_t()> random{}; // required: for the device id
};

class Analytics {
  public:
    explicit Analytics(AnalyticsSetup setup);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Decides once whether analytics runs: off with the privacy signal, the opt-out key or
    // without a sender; otherwise the device id is read (created and stored the first time), the
    // user is identified by it with the person property `platform` (again whenever the network
    // comes back, until the service has taken it), and the events queued so far are sent. Later
    // calls do nothing. Every event sent carries the device id as its distinct id.
    void start();

    // The interface closes: the page-leave event, sent like any other (nothing while disabled or
    // opted out, when there is no client to leave).
    void leave();

    // True when nothing is being sent or waits to be sent (the offline queue aside).
    bool idle() const { return !sending_ && outgoing_.empty(); }

    // Raises one event. Never fails and never blocks. With the opt-out key set nothing happens;
    // while disabled the event is logged as "[analytics] {event} {properties}"; otherwise it is
    // sent, or queued while not started or unreachable. properties: a JSON object (anything
    // else counts as none); `timestamp` is added.
    void track(std::string_view event, const Json& properties = Json::object());

    // Reachability as the platform reports it. Becoming reachable sends the queue at once.
    void setNetworkReachable(bool reachable);

    // False when the user asks that nothing about their use leaves the machine: the privacy
    // signal is set or the opt-out key holds "true" (both read now). Other uploads of usage
    // details (the assistant's conversation log) follow this too.
    bool mayShareUsage() const;

    bool disabled() const { return disabled_; }
    bool ready() const { return ready_; }
    const std::string& deviceId() const { return deviceId_; }
    // Events waiting for the network or the service, not yet handed to the sender.
    std::size_t queued() const { return queue_.size(); }

  private:
    struct Entry {
        std::string event;
        Json props; // the caller's properties with `timestamp`
        bool wasOffline = false;
    };

    bool optedOut() const;
    bool canSend() const { return ready_ && networkReachable_ && serviceReachable_; }
    void enqueue(Entry entry);
    void writeMirror();
    void flush();
    void pump();
    Json wireEvent(const Entry& entry) const;
    void finished(const CaptureOutcome& outcome);
    void retryLater(const std::string& detail);
    void identify();

    AnalyticsSetup setup_;
    bool started_ = false;
    bool disabled_ = false;
    bool ready_ = false;
    bool networkReachable_ = true;
    bool serviceReachable_ = true; // false from a failed attempt until the next one
    std::chrono::milliseconds nextRetryDelay_ = FIRST_RETRY_DELAY;
    std::string deviceId_;
    std::deque<Entry> queue_;    // waiting for the network; mirrored in QUEUE_MIRROR_KEY
    std::deque<Entry> outgoing_; // to be sent once the batch under way is answered
    std::vector<Entry> inFlight_;
    bool sending_ = false;
    bool identified_ = false; // the service has taken the identify call
    bool identifying_ = false;
    // Answers arriving after the Analytics is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tc
