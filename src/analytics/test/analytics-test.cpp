// The analytics logic through fakes: what is sent, logged, queued and stored, and when.
#include "analytics-fakes.h"
#include "analytics.h"
#include "json-text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using namespace std::chrono_literals;
using test::AnalyticsLog;
using test::FakeCaptureSender;
using test::ManualRetryTimer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t NOW_MS = 1700000000123; // 2023-11-14T22:13:20.123Z
constexpr const char* NOW_TEXT = "2023-11-14T22:13:20.123Z";

// A store whose writes of one key fail.
class StoreFailingOn final : public KeyValueStore {
  public:
    explicit StoreFailingOn(std::string key) : failing_(std::move(key)) {}
    std::optional<std::string> get(std::string_view key) const override { return inner_.get(key); }
    bool set(std::string_view key, std::string_view value) override {
        // For the failing key the inner store is not touched, so a later get() finds nothing
        // there.
        return key != failing_ && inner_.set(key, value);
    }
    bool remove(std::string_view key) override { return inner_.remove(key); }

  private:
    std::string failing_;
    MemoryKeyValueStore inner_;
};

// The fakes are members, so they outlive an Analytics made in a test's body, as its setup
// requires. Its last calls to the timer and any late answers still have something to act on.
class AnalyticsTest : public testing::Test {
  protected:
    MemoryKeyValueStore store;
    FakeCaptureSender sender;
    ManualRetryTimer timer;
    bool privacySignal = false;
    std::int64_t now = NOW_MS;

    // The functions read the fixture's members at each call, so a test can move the clock or
    // switch the signal after the Analytics is made. `on` replaces the shared store for cases that
    // need a fresh or failing one.
    AnalyticsSetup setup(bool withSender = true, KeyValueStore* on = nullptr) {
        return {.store = on ? on : &store,
                .sender = withSender ? &sender : nullptr,
                .retryTimer = &timer,
                .platform = "desktop-linux",
                .appVersion = "1.0.0-dev",
                .privacySignal = [this] { return privacySignal; },
                .nowMs = [this] { return now; },
                .random = [] { return 7u; }};
    }

    // The names of the events sent so far, in order.
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const Json& event : sender.events()) names.push_back(event["event"].get<std::string>());
        return names;
    }

    // Answers every batch as delivered, also those sent in reply to an answer.
    void deliverAll() {
        while (!sender.waiting.empty()) sender.answer(CaptureOutcome::Kind::Delivered);
    }
};

TEST_F(AnalyticsTest, StartCreatesTheDeviceIdOnceAndKeepsIt) {
    {
        Analytics analytics(setup());
        analytics.start();
        EXPECT_TRUE(analytics.ready());
        // "dev_", then NOW_MS in base 36 ("loyw3v5n"), then six characters from a random source
        // that returns 7 each time.
        EXPECT_EQ(analytics.deviceId(), "dev_loyw3v5n777777");
        EXPECT_EQ(store.get(DEVICE_ID_KEY), "dev_loyw3v5n777777");
    }
    // The clock moves on by 1000 seconds, so an id made anew would differ from the stored one.
    now += 1000000;
    Analytics later(setup());
    later.start();
    EXPECT_EQ(later.deviceId(), "dev_loyw3v5n777777");
}

// The three ways of not running, decided at start: no id is stored, nothing is sent, and the log
// says what the developer needs to know.
TEST_F(AnalyticsTest, OffWithOptOutPrivacySignalOrNoSender) {
    // The timestamp comes last because track() adds it after the caller's properties.
    const std::string eventLine =
        std::string("[analytics] app_opened {\"first_open\":true,\"timestamp\":\"") + NOW_TEXT + "\"}";
    const struct {
        const char* name;
        bool optOut;
        bool signal;
        bool withSender;
        std::vector<std::string> log;
    } cases[] = {
        {"opted out", true, false, true, {}},
        {"opted out, no sender", true, false, false, {}},
        {"privacy signal", false, true, true, {"[analytics] GPC detected — analytics disabled", eventLine}},
        {"development mode",
         false,
         false,
         false,
         {"[analytics] No project key — dev mode (events logged to console)", eventLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A store for each case, so an opt-out or an id from one case cannot leak into the next.
        MemoryKeyValueStore fresh;
        if (c.optOut) fresh.set(OPT_OUT_KEY, "true");
        privacySignal = c.signal;
        FakeCaptureSender quiet;
        AnalyticsSetup s = setup(c.withSender, &fresh);
        if (c.withSender) s.sender = &quiet;
        // Subscribed before start(), because the line explaining why analytics is off is logged
        // there.
        AnalyticsLog log;
        Analytics analytics(std::move(s));
        analytics.start();
        analytics.track("app_opened", {{"first_open", true}});
        // The network's return normally sends what waits; while disabled, ready_ is false and it
        // must wake nothing.
        analytics.setNetworkReachable(false);
        analytics.setNetworkReachable(true);
        EXPECT_TRUE(analytics.disabled());
        // Opting out silences the log as well: track() returns before it reaches the logging for
        // disabled runs.
        EXPECT_THAT(log.lines, testing::ElementsAreArray(c.log));
        EXPECT_THAT(quiet.batches, IsEmpty());
        EXPECT_EQ(fresh.get(DEVICE_ID_KEY), std::nullopt);
        EXPECT_EQ(fresh.get(QUEUE_MIRROR_KEY), std::nullopt);
    }
}

TEST_F(AnalyticsTest, OptOutIsReadAtEveryEvent) {
    Analytics analytics(setup());
    analytics.start();
    AnalyticsLog log;
    // Set after start(), so the client is ready and only the check in track() can stop the events.
    // One is raised online and one offline, to cover both the sending and the queueing path.
    store.set(OPT_OUT_KEY, "true");
    analytics.track("undo");
    analytics.setNetworkReachable(false);
    analytics.track("redo");
    EXPECT_EQ(analytics.queued(), 0u);
    EXPECT_EQ(store.get(QUEUE_MIRROR_KEY), std::nullopt);
    // Near misses of "true" must leave analytics on. Each adds one event to the offline queue,
    // which gives the four names expected below.
    for (const char* other : {"false", "TRUE", "", "1"}) {
        store.set(OPT_OUT_KEY, other);
        analytics.track("redo");
    }
    analytics.setNetworkReachable(true);
    deliverAll();
    EXPECT_THAT(sentNames(), ElementsAre("redo", "redo", "redo", "redo"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(AnalyticsTest, SentEventsCarryTheRegisteredPropertiesAndTimestamp) {
    Analytics analytics(setup());
    analytics.start();
    analytics.track("layer_toggled", {{"layer", "roof"}, {"enabled", false}});
    // Nothing was under way, so the event went out at once as a batch of one.
    ASSERT_EQ(sender.batches.size(), 1u);
    // The device id is the event's distinct id as well as a property.
    EXPECT_EQ(toJsonText(sender.batches[0]),
              std::string("[{\"event\":\"layer_toggled\",\"distinct_id\":\"" + analytics.deviceId() +
                          "\",\"properties\":{\"layer\":\"roof\",\"enabled\":false,") +
                  "\"timestamp\":\"" + NOW_TEXT +
                  "\",\"platform\":\"desktop-linux\",\"app_version\":\"1.0.0-dev\",\"device_id\":\"" +
                  analytics.deviceId() + "\"},\"timestamp\":\"" + NOW_TEXT + "\"}]");
    // Properties that are not an object count as none.
    sender.answer(CaptureOutcome::Kind::Delivered);
    analytics.track("undo", Json("odd"));
    // The four are timestamp, platform, app_version and device_id; the text "odd" adds nothing.
    EXPECT_EQ(sender.events().back()["properties"].size(), 4u);
}

// The user is identified by the device id with the platform, once the service takes it: at start
// when the network is there, else when it comes back; never while analytics is off.
TEST_F(AnalyticsTest, StartIdentifiesTheUserByTheDeviceId) {
    const struct {
        const char* what;
        bool optOut, signal, withSender, online;
        std::vector<CaptureOutcome::Kind> answers; // to the identify calls, in turn
        std::size_t calls;                         // identify calls in all
    } cases[] = {
        {"online", false, false, true, true, {CaptureOutcome::Kind::Delivered}, 1},
        {"offline, then back", false, false, true, false, {CaptureOutcome::Kind::Delivered}, 1},
        {"a passing failure is tried again when the network is back",
         false,
         false,
         true,
         true,
         {CaptureOutcome::Kind::Retry, CaptureOutcome::Kind::Delivered},
         2},
        {"a refusal is not asked again", false, false, true, true, {CaptureOutcome::Kind::Refused}, 1},
        {"opted out", true, false, true, true, {}, 0},
        {"privacy signal", false, true, true, true, {}, 0},
        {"no sender", false, false, false, true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryKeyValueStore fresh;
        // A new sender for each case, so the number of identify calls starts at zero.
        sender = FakeCaptureSender();
        if (c.optOut) fresh.set(OPT_OUT_KEY, "true");
        privacySignal = c.signal;
        Analytics analytics(setup(c.withSender, &fresh));
        // Reported before start(): in the offline case start() then finds canSend() false and
        // identifies nobody yet.
        analytics.setNetworkReachable(c.online);
        analytics.start();
        for (const CaptureOutcome::Kind answer : c.answers) {
            // No call waits when the run began offline or the last answer was Retry. Letting the
            // network go and come back makes identify() run again.
            if (sender.identifyWaiting.empty()) {
                analytics.setNetworkReachable(false);
                analytics.setNetworkReachable(true);
            }
            ASSERT_FALSE(sender.identifyWaiting.empty());
            sender.answerIdentify(answer);
        }
        // One more return of the network after the last answer: a user already taken or refused
        // must not be identified again, so the retry case stays at 2 calls. With analytics off it
        // must still cause none.
        analytics.setNetworkReachable(false);
        analytics.setNetworkReachable(true);
        EXPECT_EQ(sender.identified.size(), c.calls);
        for (const Json& call : sender.identified)
            EXPECT_EQ(toJsonText(call), "{\"event\":\"$identify\",\"distinct_id\":\"" + analytics.deviceId() +
                                            "\",\"properties\":{\"$set\":{\"platform\":\"desktop-linux\"}},"
                                            "\"timestamp\":\"" +
                                            NOW_TEXT + "\"}");
        EXPECT_TRUE(sender.batches.empty()) << "no event of its own";
    }
}

// Closing the interface sends the page-leave event like any other; nothing when off.
TEST_F(AnalyticsTest, LeavingSendsThePageLeaveEvent) {
    for (const bool optOut : {false, true}) {
        SCOPED_TRACE(optOut ? "opted out" : "on");
        MemoryKeyValueStore fresh;
        sender = FakeCaptureSender();
        Analytics analytics(setup(true, &fresh));
        analytics.start();
        // Set only after start(), so the client is running and leave() reaches track(), which has
        // to read the key itself.
        if (optOut) fresh.set(OPT_OUT_KEY, "true");
        analytics.leave();
        EXPECT_EQ(sentNames(), optOut ? std::vector<std::string>{} : std::vector<std::string>{"$pageleave"});
        // The page-leave event is still unanswered when analytics is on, so idle() is false until
        // the delivery below.
        EXPECT_EQ(analytics.idle(), optOut);
        if (!optOut) {
            EXPECT_EQ(sender.events()[0]["distinct_id"], analytics.deviceId());
            sender.answer(CaptureOutcome::Kind::Delivered);
            EXPECT_TRUE(analytics.idle());
        }
    }
    AnalyticsLog log;
    // With disabled_ set, leave() does not call track(), which would have logged the event as a
    // second line.
    Analytics disabled(setup(false));
    disabled.start();
    disabled.leave();
    EXPECT_EQ(log.lines.size(), 1u) << "only the dev-mode line: there is no client to leave";
}

// Diagnostics nobody asked for leave the machine only while usage may be shared.
TEST_F(AnalyticsTest, UsageMayBeSharedUnlessOptedOutOrSignalled) {
    const struct {
        // Only the exact text "true" forbids sharing, and the signal forbids it whatever the key
        // holds.
        const char* optOut; // nullptr: not stored
        bool signal;
        bool shares;
    } cases[] = {
        {nullptr, false, true}, {"false", false, true}, {"true", false, false},
        {nullptr, true, false}, {"TRUE", false, true},  {"true", true, false},
    };
    for (const auto& c : cases) {
        MemoryKeyValueStore fresh;
        if (c.optOut) fresh.set(OPT_OUT_KEY, c.optOut);
        privacySignal = c.signal;
        // Not started on purpose: the answer comes straight from the signal and the store, not
        // from what start() decided.
        const Analytics analytics(setup(true, &fresh));
        EXPECT_EQ(analytics.mayShareUsage(), c.shares) << (c.optOut ? c.optOut : "none") << " " << c.signal;
    }
}

// Events raised while a batch is under way go in the next one, in order and not marked offline.
TEST_F(AnalyticsTest, OneBatchAtATimeInTheOrderRaised) {
    Analytics analytics(setup());
    analytics.start();
    // "a" finds the sender free and leaves alone; "b" and "c" wait in outgoing_ until it is
    // answered.
    for (const char* name : {"a", "b", "c"}) analytics.track(name);
    EXPECT_EQ(sender.batches.size(), 1u);
    sender.answer(CaptureOutcome::Kind::Delivered);
    ASSERT_EQ(sender.batches.size(), 2u);
    // The answer to "a" makes finished() pump both waiting events into one batch.
    EXPECT_EQ(sender.batches[1].size(), 2u);
    deliverAll();
    EXPECT_THAT(sentNames(), ElementsAre("a", "b", "c"));
    for (const Json& event : sender.events()) EXPECT_FALSE(event["properties"].contains("was_offline"));
}

TEST_F(AnalyticsTest, EventsBeforeStartAreSentAtStartMarkedOffline) {
    Analytics analytics(setup());
    // Before start() ready_ is false, so the event is queued although the network counts as
    // reachable.
    analytics.track("app_opened", {{"first_open", false}});
    EXPECT_EQ(analytics.queued(), 1u);
    EXPECT_THAT(sender.batches, IsEmpty());
    analytics.start();
    deliverAll();
    ASSERT_THAT(sentNames(), ElementsAre("app_opened"));
    // The mark means that the event waited in the queue, not that the network was really gone.
    EXPECT_EQ(sender.events()[0]["properties"]["was_offline"], true);
    EXPECT_EQ(store.get(QUEUE_MIRROR_KEY), std::nullopt);
}

TEST_F(AnalyticsTest, OfflineQueueMirrorsTheNewest200AndGoesOutInOrderWhenBack) {
    Analytics analytics(setup());
    analytics.start();
    analytics.setNetworkReachable(false);
    // The number tells the events apart, so that both the cut of the mirror and the order of
    // sending can be checked.
    for (int i = 0; i < 250; ++i) analytics.track("parameter_changed", {{"n", i}});
    EXPECT_THAT(sender.batches, IsEmpty());
    EXPECT_EQ(analytics.queued(), 250u);

    const Json mirror = Json::parse(*store.get(QUEUE_MIRROR_KEY));
    ASSERT_EQ(mirror.size(), 200u);
    EXPECT_EQ(mirror.front()["event"], "parameter_changed");
    // 250 events less the 200 mirrored leaves out 0 to 49; the queue in memory still holds them.
    EXPECT_EQ(mirror.front()["props"]["n"], 50);
    EXPECT_EQ(mirror.back()["props"]["n"], 249);
    EXPECT_EQ(mirror.back()["props"]["timestamp"], NOW_TEXT);

    analytics.setNetworkReachable(true);
    // Zero before any answer: flush() moves the whole queue to outgoing_ at once, and from there
    // the batches leave one by one.
    EXPECT_EQ(analytics.queued(), 0u);
    EXPECT_EQ(store.get(QUEUE_MIRROR_KEY), std::nullopt);
    deliverAll();
    // 100, 100 and 50 events.
    EXPECT_EQ(sender.batches.size(), 3u); // at most EVENTS_PER_BATCH in one request
    const std::vector<Json> events = sender.events();
    ASSERT_EQ(events.size(), 250u);
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(events[i]["properties"]["n"], i);
        EXPECT_EQ(events[i]["properties"]["was_offline"], true);
    }
}

TEST_F(AnalyticsTest, AFailedMirrorWriteIsIgnored) {
    // Only the mirror's key fails, so the device id is still stored at start.
    StoreFailingOn failing{std::string(QUEUE_MIRROR_KEY)};
    Analytics analytics(setup(true, &failing));
    analytics.start();
    analytics.setNetworkReachable(false);
    analytics.track("undo");
    analytics.setNetworkReachable(true);
    deliverAll();
    // Sending works from the queue in memory, so the event arrives without its stored copy.
    EXPECT_THAT(sentNames(), ElementsAre("undo"));
}

// A batch that could not be sent waits with everything behind it; the waits double up to a
// minute, a delivery starts them again from a second, and the order never changes.
TEST_F(AnalyticsTest, FailedBatchesAreSentAgainWithGrowingWaits) {
    Analytics analytics(setup());
    analytics.start();
    analytics.track("a");
    analytics.track("b"); // waits behind "a"
    sender.answer(CaptureOutcome::Kind::Retry, "Connection refused");
    // "a" comes back from the batch under way and "b" from those waiting behind it.
    EXPECT_EQ(analytics.queued(), 2u);
    analytics.track("c"); // queued: the service is not reachable until the next try
    EXPECT_EQ(sender.batches.size(), 1u);
    // "c" joined the two at the end, and each change of the queue rewrites the mirror.
    EXPECT_EQ(Json::parse(*store.get(QUEUE_MIRROR_KEY)).size(), 3u);

    // Each round fires the timer, which sends the three events as one batch, and fails that batch
    // again. This adds eight waits to the one from the first failure.
    for (int attempt = 0; attempt < 8; ++attempt) {
        ASSERT_TRUE(timer.running());
        timer.fire();
        sender.answer(CaptureOutcome::Kind::Retry, "status 503");
    }
    // After 32 s the doubled 64 s is cut to 60 s and stays there.
    EXPECT_THAT(timer.delays, ElementsAre(1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s, 60s));
    timer.fire();
    deliverAll();
    // Nine batches of three: the eight that failed in the loop and the one delivered here, which
    // makes 28 with the first "a".
    EXPECT_EQ(sentNames().size(), 1u + 3u * 9u); // "a" alone, then all three at every attempt
    const std::vector<Json> events = sender.events();
    // The final batch, the one that was delivered, must still hold a, b and c in that order.
    const std::vector<Json> last(events.end() - 3, events.end());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(last[i]["event"], std::string(1, char('a' + i)));
        EXPECT_EQ(last[i]["properties"]["was_offline"], true);
    }
    EXPECT_EQ(analytics.queued(), 0u);
    EXPECT_EQ(store.get(QUEUE_MIRROR_KEY), std::nullopt);

    analytics.track("d");
    sender.answer(CaptureOutcome::Kind::Retry);
    // The delivery reset the wait, so a new failure starts at 1 s and not at 60 s.
    EXPECT_EQ(timer.delays.back(), 1s);
}

TEST_F(AnalyticsTest, TheNetworkComingBackSendsAtOnce) {
    Analytics analytics(setup());
    analytics.start();
    analytics.track("a");
    // The first failure waits 1 s and the one after the timer fires waits 2 s, which leaves 4 s as
    // the next wait.
    sender.answer(CaptureOutcome::Kind::Retry);
    timer.fire();
    sender.answer(CaptureOutcome::Kind::Retry); // the next wait would be 4 s
    analytics.setNetworkReachable(false);
    analytics.setNetworkReachable(true);
    // The pending expiry is cancelled, since the queue has just been sent and a second try on top
    // is not needed.
    EXPECT_FALSE(timer.running());
    // The event is already with the sender again, without the timer having fired.
    ASSERT_EQ(sender.waiting.size(), 1u);
    sender.answer(CaptureOutcome::Kind::Retry);
    // The network's return also resets the wait, so this failure does not use the 4 s.
    EXPECT_EQ(timer.delays.back(), 1s);
}

TEST_F(AnalyticsTest, RefusedBatchesAreDroppedAndLogged) {
    Analytics analytics(setup());
    analytics.start();
    AnalyticsLog log;
    analytics.track("a");
    // Waits behind "a", to show that a refusal drops only its own batch and the next one still
    // goes out.
    analytics.track("b");
    sender.answer(CaptureOutcome::Kind::Refused, "status 401");
    // The count is taken from the refused batch; "b" is not part of it.
    EXPECT_THAT(log.lines, ElementsAre("[analytics] The service refused 1 events: status 401"));
    deliverAll();
    // Each name appears once: the refused "a" was not sent again.
    EXPECT_THAT(sentNames(), ElementsAre("a", "b"));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(analytics.queued(), 0u);
}

TEST_F(AnalyticsTest, AnswersAfterTheEndReachNothing) {
    auto analytics = std::make_unique<Analytics>(setup());
    analytics->start();
    analytics->track("a");
    // Destroyed while its batch is unanswered; the fake sender still holds the callback.
    analytics.reset();
    // A Retry would start the timer if it got through, so a timer at rest shows that the callback
    // stopped at the expired alive_.
    sender.answer(CaptureOutcome::Kind::Retry);
    EXPECT_FALSE(timer.running());
}

} // namespace
} // namespace tc
