// The analytics logic over the real Qt network client, against a fake capture endpoint on the
// loopback address: what arrives, in what order, and what happens when the endpoint is down,
// failing or silent. Waits run the event loop with a bound; retries are fired by hand.
#include "analytics-fakes.h"
#include "desktop-analytics.h"
#include "event-loop.h"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tc {
namespace {

using namespace std::chrono_literals;
using test::ManualRetryTimer;
using test::processEventsUntil;

// What the endpoint saw of one request.
struct Arrival {
    // As the server received it, so a test can check that the key is not in the address.
    std::string target; // path and query
    std::string contentType;
    // A body that is not valid JSON is kept as a discarded value instead of throwing.
    Json body;
};

// A capture endpoint that can be stopped and started again on the same port, answering with a
// status chosen by the test, or not at all.
class CaptureEndpoint {
  public:
    CaptureEndpoint() {
        // Port 0 lets the system choose a free port. Keeping the result in port_ lets a later
        // start() bind the same one, so an address handed out earlier stays valid.
        start(0);
        port_ = boundPort_;
    }
    ~CaptureEndpoint() { stop(); }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void start() { start(port_); }
    void stop() {
        // Makes a second stop harmless, as when the destructor runs after a test has stopped the
        // endpoint itself.
        if (!server_) return;
        {
            // The lock ends with this block. A held handler needs the mutex to wake and return, so
            // keeping it through join() would deadlock.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        // The listening thread may not have got as far as running yet, and a stop issued before
        // that could be missed, leaving join() waiting. The wait is bounded at 1000 steps of 5 ms,
        // about 5 seconds.
        for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(5ms);
        server_->stop();
        thread_.join();
        server_.reset();
    }

    // Statuses for the next requests, one each; 0 holds the request without answering. Then 200.
    void answerWith(std::vector<int> statuses) {
        std::lock_guard lock(mutex_);
        statuses_ = std::move(statuses);
    }

    // Returns a copy taken under the lock, because server threads may append while the test reads.
    std::vector<Arrival> arrivals() const {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }
    // Counts deliveries, not distinct events: a batch answered with 500 and sent again counts
    // twice. Identify calls are left out. Each recorded body must hold a "batch".
    std::size_t eventCount() const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const Arrival& arrival : arrivals_) count += arrival.body["batch"].size();
        return count;
    }
    std::vector<Json> identifies() const {
        std::lock_guard lock(mutex_);
        return identifies_;
    }
    // Flattens the batches in order of arrival. The lock is taken once, inside arrivals(), since
    // the mutex is not recursive.
    std::vector<Json> events() const {
        std::vector<Json> all;
        for (const Arrival& arrival : arrivals())
            for (const Json& event : arrival.body["batch"]) all.push_back(event);
        return all;
    }

  private:
    void start(int port) {
        server_ = std::make_unique<httplib::Server>();
        server_->set_tcp_nodelay(true);
        // An idle kept-alive connection is dropped after a second, so it cannot hold up a stop for
        // long.
        server_->set_keep_alive_timeout(1);
        // Accepts a POST to any path, so a wrong path is recorded for the test to see. Handlers
        // run on the server's threads and take the lock for their whole length, except while a
        // held request waits.
        server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // The identify call is taken apart from the batches and their statuses.
            const Json body = Json::parse(request.body, nullptr, false);
            // The size check comes before the element is read. An identify event sharing a batch
            // with others would be recorded as an ordinary arrival.
            if (body.is_object() && body.contains("batch") && body["batch"].size() == 1 &&
                body["batch"][0].value("event", "") == "$identify") {
                identifies_.push_back(body["batch"][0]);
                response.status = 200;
                return;
            }
            int status = 200;
            if (!statuses_.empty()) {
                status = statuses_.front();
                statuses_.erase(statuses_.begin());
            }
            // Recorded before the status is acted on, so failed and held requests also show up in
            // arrivals().
            arrivals_.push_back({request.target, request.get_header_value("Content-Type"),
                                 Json::parse(request.body, nullptr, false)});
            if (status == 0) {
                // Waiting gives up the lock, so the test can still read what arrived. stop() ends
                // the wait early through stopping_.
                released_.wait_for(lock, 10s, [this] { return stopping_; });
                return;
            }
            response.status = status;
        });
        // Cleared for a restart, otherwise a status of 0 would no longer hold its request. No
        // handler runs yet, so no lock is needed.
        stopping_ = false;
        // Binding happens on the caller's thread, so the port is known when start returns. A
        // failed rebind gives -1, which the check below reports.
        boundPort_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                               : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
        ASSERT_GT(boundPort_, 0) << "cannot bind the loopback port";
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }

    int port_ = 0;
    int boundPort_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    // Guards stopping_ and the three lists below; mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::vector<int> statuses_;
    std::vector<Arrival> arrivals_;
    std::vector<Json> identifies_;
};

// Members are destroyed in reverse order, so analytics goes first, while the store, sender, timer
// and clock it refers to still exist.
class DesktopAnalyticsTest : public testing::Test {
  protected:
    CaptureEndpoint endpoint;
    MemoryKeyValueStore store;
    ManualRetryTimer timer;
    // Made after the endpoint and gone before it, so no connection outlives the server.
    QtHttpClient http{5s};
    HttpCaptureSender sender{http, endpoint.address(), "secret-key"};
    // Advances by one at each reading, so two readings differ and a run does not depend on the
    // real clock.
    std::int64_t now = 1700000000000;
    Analytics analytics{{.store = &store,
                         .sender = &sender,
                         .retryTimer = &timer,
                         .platform = "desktop-linux",
                         .appVersion = "1.0.0-dev",
                         .privacySignal = {},
                         .nowMs = [this] { return now++; },
                         .random = [] { return 1u; }}};
};

TEST_F(DesktopAnalyticsTest, EventsArriveWithTheirPropertiesInOrder) {
    analytics.start();
    for (int i = 0; i < 5; ++i)
        analytics.track("parameter_changed", {{"param_name", "WIDTH"}, {"new_value", i}});
    // Waits for a number of events, not requests, since the five may be split over several
    // batches. It must hold before the loop below indexes five entries.
    ASSERT_TRUE(processEventsUntil([&] { return endpoint.eventCount() == 5; }));

    for (const Arrival& arrival : endpoint.arrivals()) {
        EXPECT_EQ(arrival.target, "/batch"); // nothing in the address, the key least of all
        EXPECT_EQ(arrival.contentType, "application/json");
        EXPECT_EQ(arrival.body["api_key"], "secret-key");
    }
    const std::vector<Json> events = endpoint.events();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Json& properties = events[i]["properties"];
        EXPECT_EQ(events[i]["event"], "parameter_changed");
        EXPECT_EQ(properties["new_value"], i);
        EXPECT_EQ(properties["param_name"], "WIDTH");
        EXPECT_EQ(properties["platform"], "desktop-linux");
        EXPECT_EQ(properties["app_version"], "1.0.0-dev");
        EXPECT_EQ(properties["device_id"], analytics.deviceId());
        EXPECT_EQ(events[i]["timestamp"], properties["timestamp"]);
        // An event sent while online lacks the mark altogether; it is not present as false.
        EXPECT_FALSE(properties.contains("was_offline"));
    }
    EXPECT_FALSE(timer.running());
}

TEST_F(DesktopAnalyticsTest, EventsRaisedWhileTheEndpointIsDownArriveLaterMarkedOffline) {
    endpoint.stop();
    analytics.start();
    analytics.track("event", {{"n", 0}});
    // The later events must be raised after the failure is known, so the test first waits for the
    // retry to be scheduled.
    ASSERT_TRUE(processEventsUntil([&] { return timer.running(); }))
        << "the refused connection was not noticed";
    for (int i = 1; i < 250; ++i) analytics.track("event", {{"n", i}});
    // The refused event 0 is still queued along with the 249 after it. The stored mirror holds 200
    // of them, so the full delivery below must come from memory.
    EXPECT_EQ(analytics.queued(), 250u);
    EXPECT_EQ(Json::parse(*store.get(QUEUE_MIRROR_KEY)).size(), 200u);

    endpoint.start();
    // One firing is enough to deliver the whole backlog, n from 0 to 249 in order.
    timer.fire();
    ASSERT_TRUE(processEventsUntil([&] { return endpoint.eventCount() == 250; }));
    const std::vector<Json> events = endpoint.events();
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(events[i]["properties"]["n"], i);
        // This includes event 0, raised before the failure had been noticed.
        EXPECT_EQ(events[i]["properties"]["was_offline"], true);
    }
    // The mirror's key is gone from the store, not left holding an empty list.
    EXPECT_EQ(store.get(QUEUE_MIRROR_KEY), std::nullopt);
    EXPECT_EQ(analytics.queued(), 0u);
}

// Failing answers and silence both end in a retry after a growing wait; meanwhile new events
// only join the queue, and nothing waits for the network.
TEST_F(DesktopAnalyticsTest, FailuresAndSilenceAreRetriedWithGrowingWaits) {
    // Each case gives two bad answers, after which the endpoint falls back to 200. The logged text
    // is expected from the second failure, hence 503 and not 500.
    const struct {
        const char* name;
        std::vector<int> statuses;
        std::string logged;
    } cases[] = {
        {"server errors", {500, 503}, "status 503"},
        {"no answer", {0, 0}, "timed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureEndpoint fresh;
        fresh.answerWith(c.statuses);
        // Much shorter than the 10 seconds the endpoint holds a request, so it is the client that
        // gives up.
        QtHttpClient client{300ms};
        HttpCaptureSender to{client, fresh.address(), "k"};
        ManualRetryTimer waits;
        MemoryKeyValueStore kept;
        Analytics subject({.store = &kept,
                           .sender = &to,
                           .retryTimer = &waits,
                           .platform = "desktop-linux",
                           .appVersion = "1.0.0-dev",
                           .privacySignal = {},
                           .nowMs = [] { return std::int64_t(0); },
                           .random = [] { return 0u; }});
        test::AnalyticsLog log;
        subject.start();
        subject.track("first");
        // The first try sends one event and fails. Each pass adds one and fires the retry, so the
        // next tries carry two and then three, and the third is answered with 200.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(processEventsUntil([&] { return waits.running(); }));
            subject.track("meanwhile"); // joins the queue at once
            waits.fire();
        }
        // Failed deliveries count as well, so the total is 6 although there are three distinct
        // events.
        ASSERT_TRUE(processEventsUntil([&] { return fresh.eventCount() == 1 + 2 + 3; }));
        EXPECT_EQ(waits.delays, (std::vector<std::chrono::milliseconds>{1s, 2s}));
        EXPECT_THAT(log.lines.back(), testing::HasSubstr(c.logged));
        const std::vector<Json> last = fresh.arrivals().back().body["batch"];
        ASSERT_EQ(last.size(), 3u);
        EXPECT_EQ(last[0]["event"], "first");
        for (const Json& event : last) EXPECT_EQ(event["properties"]["was_offline"], true);
        // The condition cannot become true, so this runs the event loop for the full 50 ms.
        processEventsUntil([&] { return false; }, 50ms); // a late answer would show up here
        EXPECT_FALSE(waits.running());
        EXPECT_EQ(subject.queued(), 0u);
    }
}

TEST(DesktopAnalytics, DevelopmentModeLogsEventsAndSendsNothing) {
    MemoryKeyValueStore store;
    // Made before the analytics object, so that the notice about the missing key is caught too.
    test::AnalyticsLog log;
    DesktopAnalytics analytics(store, "desktop-linux", AnalyticsSettings{});
    analytics.track("undo", Json::object());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "[analytics] No project key — dev mode (events logged to console)");
    // Matches just the beginning, because the timestamp comes from the real clock.
    EXPECT_THAT(log.lines[1], testing::StartsWith("[analytics] undo {\"timestamp\":\""));
    // Without a key, not even a device id is written to the store.
    EXPECT_EQ(store.get(DEVICE_ID_KEY), std::nullopt);
}

// The program's own client: the user identified by the device id, the version it reports, and the
// page-leave event delivered before leave() returns, the program ending right after.
TEST(DesktopAnalytics, IdentifiesReportsItsVersionAndLeaves) {
    CaptureEndpoint endpoint;
    MemoryKeyValueStore store;
    DesktopAnalytics analytics(store, "desktop-linux", {.key = "k", .host = endpoint.address()});
    analytics.track("app_opened", {{"first_open", true}});
    // The identify call and the batch are separate requests, so both are awaited without assuming
    // which comes first.
    ASSERT_TRUE(
        processEventsUntil([&] { return endpoint.eventCount() == 1 && !endpoint.identifies().empty(); }));
    const std::string id = *store.get(DEVICE_ID_KEY);
    ASSERT_EQ(endpoint.identifies().size(), 1u);
    EXPECT_EQ(endpoint.identifies()[0]["distinct_id"], id);
    // Compares the whole object, {"$set": {"platform": "desktop-linux"}}, so an extra property
    // would fail the test.
    EXPECT_EQ(endpoint.identifies()[0]["properties"], (Json{{"$set", {{"platform", "desktop-linux"}}}}));
    EXPECT_EQ(endpoint.events()[0]["distinct_id"], id);
    EXPECT_EQ(endpoint.events()[0]["properties"]["app_version"], "1.0.0-dev");
    // No event loop is run by the test after this call; the count must already be 2 when it
    // returns.
    analytics.leave();
    ASSERT_EQ(endpoint.eventCount(), 2u) << "delivered before leave() returns";
    EXPECT_EQ(endpoint.events()[1]["event"], "$pageleave");
    EXPECT_EQ(endpoint.events()[1]["distinct_id"], id);
}

TEST(DesktopAnalytics, SendsToTheConfiguredAddress) {
    CaptureEndpoint endpoint;
    MemoryKeyValueStore store;
    DesktopAnalytics analytics(store, "desktop-linux", {.key = "k", .host = endpoint.address()});
    analytics.track("app_opened", {{"first_open", true}});
    // The identify call does not count here, so the wait ends with the tracked event itself.
    ASSERT_TRUE(processEventsUntil([&] { return endpoint.eventCount() == 1; }));
    EXPECT_EQ(endpoint.events()[0]["properties"]["first_open"], true);
    // The id sent with the event must be the one kept in the store.
    EXPECT_EQ(endpoint.events()[0]["properties"]["device_id"], *store.get(DEVICE_ID_KEY));
}

} // namespace
} // namespace tc
