/*
 * Takes named events and logs, drops, queues or sends them. A sendable event goes into outgoing_,
 * then into inFlight_ while its batch awaits an answer; one raised before start() or while
 * unreachable waits in queue_ until flush() moves it on. Answers drive the next step: finished()
 * pumps the next batch, or retryLater() puts everything back into queue_ and starts the timer.
 * start() settles once between disabled_ and ready_, and canSend() combines ready_ with the two
 * reachability flags.
 */
#include "analytics.h"

#include "contract-check.h"
#include "device-id.h"
#include "json-text.h"
#include "log.h"

#include <algorithm>

namespace tc {

namespace {
constexpr std::string_view SOURCE = "analytics";
}

Analytics::Analytics(AnalyticsSetup setup) : setup_(std::move(setup)) {
    TC_CHECK(setup_.store && setup_.nowMs && setup_.random, "store, clock and random are required");
    // A sender can answer Retry, and retryLater() then uses the timer without testing the pointer.
    TC_CHECK(!setup_.sender || setup_.retryTimer, "a sender needs a retry timer");
    // Without a sender nothing can ever be sent: events are logged from the first one.
    disabled_ = setup_.sender == nullptr;
}

Analytics::~Analytics() {
    // The timer belongs to the platform and may outlive this object. Answers of the sender cannot
    // be recalled in this way; they are stopped by the expired alive_.
    if (setup_.retryTimer) setup_.retryTimer->stop();
}

bool Analytics::optedOut() const {
    // The comparison is exact: "TRUE" or "1" leaves analytics on.
    return setup_.store->get(OPT_OUT_KEY) == "true";
}

bool Analytics::mayShareUsage() const {
    return !(setup_.privacySignal && setup_.privacySignal()) && !optedOut();
}

void Analytics::start() {
    if (started_) return;
    started_ = true;
    // The signal is read here once for the run, while the opt-out key is read again at every
    // event.
    if (setup_.privacySignal && setup_.privacySignal()) {
        disabled_ = true;
        logMessage(SOURCE, "GPC detected — analytics disabled");
        return;
    }
    if (optedOut()) {
        disabled_ = true;
        return;
    }
    if (!setup_.sender) {
        disabled_ = true;
        logMessage(SOURCE, "No project key — dev mode (events logged to console)");
        return;
    }
    std::optional<std::string> stored = setup_.store->get(DEVICE_ID_KEY);
    // An empty stored id counts as missing, so a new one is made.
    if (stored && !stored->empty()) {
        deviceId_ = *stored;
    } else {
        deviceId_ = makeDeviceId(setup_.nowMs(), setup_.random);
        // A failed write only means a new id next run.
        setup_.store->set(DEVICE_ID_KEY, deviceId_);
    }
    // Must be set before canSend() is asked, which is false until then. If the network was
    // reported gone before start, nothing goes out here and setNetworkReachable() does both steps
    // later.
    ready_ = true;
    logMessage(SOURCE, "Capture client initialized — device=" + deviceId_ + " platform=" + setup_.platform);
    if (canSend()) {
        identify();
        flush();
    }
}

void Analytics::leave() {
    if (!disabled_) track(PAGE_LEAVE_EVENT);
}

void Analytics::identify() {
    // Several paths call this again, so it does nothing once the call is answered for good or
    // while one is under way.
    if (identified_ || identifying_) return;
    identifying_ = true;
    Json call = {{"event", IDENTIFY_EVENT},
                 {"distinct_id", deviceId_},
                 {"properties", {{"$set", {{"platform", setup_.platform}}}}},
                 {"timestamp", isoTimestamp(setup_.nowMs())}};
    // The callback holds only a weak reference: alive_ dies with this object, and the check must
    // come before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    setup_.sender->identify(call, [this, alive](CaptureOutcome outcome) {
        if (alive.expired()) return;
        identifying_ = false;
        // A refusal will not change by asking again; only a passing failure is worth another try.
        identified_ = outcome.kind != CaptureOutcome::Kind::Retry;
        if (outcome.kind == CaptureOutcome::Kind::Refused)
            logMessage(SOURCE, "The service refused the identify call: " + outcome.detail,
                       LogLevel::Rejection);
    });
}

void Analytics::track(std::string_view event, const Json& properties) {
    if (optedOut()) return;
    Entry entry{std::string(event), properties.is_object() ? properties : Json::object(), false};
    // Set when the event is raised, so a queued event keeps its own time however late it is sent.
    // A caller's property of this name is overwritten.
    entry.props["timestamp"] = isoTimestamp(setup_.nowMs());
    if (disabled_) {
        logMessage(SOURCE, entry.event + " " + toJsonText(entry.props));
        return;
    }
    if (!canSend()) return enqueue(std::move(entry));
    outgoing_.push_back(std::move(entry));
    pump();
}

void Analytics::setNetworkReachable(bool reachable) {
    // Only a change from unreachable to reachable counts; a repeated report sends nothing. Before
    // start() the flag is just remembered.
    const bool cameBack = reachable && !networkReachable_;
    networkReachable_ = reachable;
    if (!cameBack || !ready_) return;
    // A fresh network is worth a try at once, whatever the last failures were.
    setup_.retryTimer->stop();
    // The stopped timer would have set this, so without it canSend() would stay false and new
    // events would keep queueing.
    serviceReachable_ = true;
    nextRetryDelay_ = FIRST_RETRY_DELAY;
    identify();
    flush();
}

void Analytics::enqueue(Entry entry) {
    queue_.push_back(std::move(entry));
    writeMirror();
}

void Analytics::writeMirror() {
    Json mirror = Json::array();
    // With 250 queued events the first is 50, so entries 50 to 249 are written.
    const std::size_t first = queue_.size() > QUEUE_MIRROR_LIMIT ? queue_.size() - QUEUE_MIRROR_LIMIT : 0;
    for (std::size_t i = first; i < queue_.size(); ++i)
        mirror.push_back({{"event", queue_[i].event}, {"props", queue_[i].props}});
    setup_.store->set(QUEUE_MIRROR_KEY, toJsonText(mirror)); // a failed write is of no consequence
}

void Analytics::flush() {
    if (queue_.empty()) return;
    for (Entry& entry : queue_) {
        // Also marks events that were raised online but came back after a failed attempt.
        entry.wasOffline = true;
        outgoing_.push_back(std::move(entry));
    }
    queue_.clear();
    setup_.store->remove(QUEUE_MIRROR_KEY);
    pump();
}

Json Analytics::wireEvent(const Entry& entry) const {
    Json properties = entry.props;
    // Written after the caller's properties, so these values win over properties of the same name.
    properties["platform"] = setup_.platform;
    properties["app_version"] = setup_.appVersion;
    properties["device_id"] = deviceId_;
    if (entry.wasOffline) properties["was_offline"] = true;
    Json event = {{"event", entry.event}, {"distinct_id", deviceId_}, {"properties", properties}};
    // track() put a timestamp into each entry, so it is there to be copied to the top level.
    event["timestamp"] = entry.props["timestamp"];
    return event;
}

// One batch at a time, so the events reach the service in the order they were raised even when
// a batch has to be sent again.
void Analytics::pump() {
    if (sending_ || outgoing_.empty()) return;
    // 250 waiting events go out as 100, 100 and 50.
    const std::size_t count = std::min(outgoing_.size(), EVENTS_PER_BATCH);
    Json batch = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        batch.push_back(wireEvent(outgoing_.front()));
        // Kept until the answer comes, since a Retry needs the entries again. wireEvent() has to
        // read the entry before it is moved from.
        inFlight_.push_back(std::move(outgoing_.front()));
        outgoing_.pop_front();
    }
    sending_ = true;
    std::weak_ptr<bool> alive = alive_;
    setup_.sender->send(batch, [this, alive](CaptureOutcome outcome) {
        if (!alive.expired()) finished(outcome);
    });
}

void Analytics::finished(const CaptureOutcome& outcome) {
    // Cleared first, as the pump() below returns at once while it is set.
    sending_ = false;
    switch (outcome.kind) {
    case CaptureOutcome::Kind::Delivered:
        inFlight_.clear();
        nextRetryDelay_ = FIRST_RETRY_DELAY;
        break;
    case CaptureOutcome::Kind::Refused:
        logMessage(SOURCE,
                   "The service refused " + std::to_string(inFlight_.size()) + " events: " + outcome.detail,
                   LogLevel::Rejection);
        inFlight_.clear();
        break;
    case CaptureOutcome::Kind::Retry:
        // No pump() here: retryLater() empties outgoing_, and the timer or the network's return
        // starts the next attempt.
        return retryLater(outcome.detail);
    }
    pump();
}

// The service counts as unreachable until the next attempt: what was under way and what waited
// behind it go back to the front of the queue, ahead of anything queued meanwhile.
void Analytics::retryLater(const std::string& detail) {
    serviceReachable_ = false;
    std::deque<Entry> waiting;
    // Oldest first: with "a" in flight, "b" behind it and "c" queued, the new queue is a, b, c.
    for (Entry& entry : inFlight_) waiting.push_back(std::move(entry));
    for (Entry& entry : outgoing_) waiting.push_back(std::move(entry));
    for (Entry& entry : queue_) waiting.push_back(std::move(entry));
    inFlight_.clear();
    outgoing_.clear();
    queue_ = std::move(waiting);
    writeMirror();
    logMessage(SOURCE,
               "Sending failed (" + detail + "); " + std::to_string(queue_.size()) +
                   " events wait, next try in " + std::to_string(nextRetryDelay_.count()) + " ms",
               LogLevel::Warn);
    std::weak_ptr<bool> alive = alive_;
    setup_.retryTimer->start(nextRetryDelay_, [this, alive] {
        if (alive.expired()) return;
        serviceReachable_ = true;
        // The network may have gone during the wait; its return then sends the queue.
        if (!canSend()) return;
        identify();
        flush();
    });
    // Doubled after use, so the waits are 1, 2, 4, 8, 16 and 32 s, then 60 s because 64 s exceeds
    // the limit.
    nextRetryDelay_ = std::min(nextRetryDelay_ * 2, LAST_RETRY_DELAY);
}

} // namespace tc
