// The service as a fleet runs it, with real parts: tavish-corrow-service processes on one
// PostgreSQL database (TC_TEST_POSTGRES, started by scripts/with-postgres), taking concurrent
// reports, one of them killed mid-load; and one server holding up under 200 clients that trickle
// their headers. The processes are the program itself (TC_SERVICE_BINARY). Every wait is bounded,
// so a stuck server fails the test instead of hanging it.
#include "postgres-database.h"
#include "service-process.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tc {
namespace {

using test::ServiceProcess;

using nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A database address of a schema of its own, so each test starts with no issues.
std::string freshDatabase(const std::string& name) {
    const std::string base = environment("TC_TEST_POSTGRES");
    const std::string schema = name + "_" + std::to_string(::getpid());
    PostgresDatabase(base).run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    PostgresDatabase(base).run("CREATE SCHEMA " + schema);
    return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

// The program with one document worker and no display: the documents are not asked for here.
std::vector<std::string> serverArgs(std::vector<std::string> args) {
    args.insert(args.begin(), {environment("TC_SERVICE_BINARY"), "--port", "0", "--workers", "1"});
    return args;
}

httplib::Client clientOf(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(20, 0);
    client.set_write_timeout(20, 0);
    return client;
}

// The number of a filed report, or 0 when it was not answered 201 with one.
long long fileReport(httplib::Client& client, const std::string& title) {
    const auto reply =
        client.Post("/api/tc/issues", json{{"title", title}, {"body", "load"}}.dump(), "application/json");
    if (!reply || reply->status != 201) return 0;
    const json body = json::parse(reply->body, nullptr, false);
    return body.is_object() && body.contains("number") ? body["number"].get<long long>() : 0;
}

// Every issue the server lists, page by page, by number.
std::map<long long, std::string> listedIssues(int port) {
    std::map<long long, std::string> issues;
    auto client = clientOf(port);
    for (int page = 1; page < 100; ++page) {
        const auto reply = client.Get("/api/tc/issues?per_page=100&page=" + std::to_string(page));
        if (!reply || reply->status != 200) break;
        const json list = json::parse(reply->body, nullptr, false);
        if (!list.is_array() || list.empty()) break;
        for (const json& issue : list)
            issues[issue["number"].get<long long>()] = issue["title"].get<std::string>();
    }
    return issues;
}

class ServiceFleet : public testing::Test {
  protected:
    void SetUp() override {
        if (environment("TC_SERVICE_BINARY").empty()) GTEST_SKIP() << "TC_SERVICE_BINARY is not set";
    }
    void requirePostgres() {
        if (environment("TC_TEST_POSTGRES").empty())
            GTEST_SKIP() << "TC_TEST_POSTGRES is not set: run the tests under scripts/with-postgres";
    }
};

TEST_F(ServiceFleet, TwoServersOnOneDatabaseNumberConcurrentReportsUniquelyWithoutGaps) {
    requirePostgres();
    const std::string database = freshDatabase("fleet_numbers");
    ServiceProcess first(serverArgs({"--database", database})), second(serverArgs({"--database", database}));
    ASSERT_GT(first.port(), 0);
    ASSERT_GT(second.port(), 0);

    constexpr int CLIENTS = 8, EACH = 40;
    std::vector<std::vector<long long>> numbers(CLIENTS);
    std::vector<std::thread> clients;
    for (int c = 0; c < CLIENTS; ++c)
        clients.emplace_back([&, c] {
            auto client = clientOf(c % 2 == 0 ? first.port() : second.port());
            for (int i = 0; i < EACH; ++i) numbers[c].push_back(fileReport(client, "c" + std::to_string(c)));
        });
    for (std::thread& client : clients) client.join();

    std::vector<long long> all;
    for (const auto& some : numbers) all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    std::vector<long long> expected(CLIENTS * EACH);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = (long long)i + 1;
    EXPECT_EQ(all, expected) << "every report answered, numbered 1 to 320 once each";
    EXPECT_EQ(listedIssues(first.port()).size(), expected.size());
    EXPECT_EQ(first.end(SIGTERM), 0);
    EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST_F(ServiceFleet, EveryReportAnsweredBeforeAServerIsKilledIsKept) {
    requirePostgres();
    const std::string database = freshDatabase("fleet_killed");
    ServiceProcess doomed(serverArgs({"--database", database})),
        survivor(serverArgs({"--database", database}));
    ASSERT_GT(doomed.port(), 0);
    ASSERT_GT(survivor.port(), 0);

    constexpr int CLIENTS = 8, EACH = 40;
    std::mutex mutex;
    std::map<long long, std::string> answered;
    std::atomic<int> replies = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < CLIENTS; ++c)
        clients.emplace_back([&, c] {
            auto client = clientOf(c % 2 == 0 ? doomed.port() : survivor.port());
            for (int i = 0; i < EACH; ++i) {
                const std::string title = "c" + std::to_string(c) + " r" + std::to_string(i);
                if (const long long number = fileReport(client, title); number > 0) {
                    std::lock_guard lock(mutex);
                    answered[number] = title;
                }
                ++replies;
            }
        });
    // Killed once the load is well under way, with reports in flight.
    while (replies < CLIENTS * EACH / 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    doomed.end(SIGKILL);
    for (std::thread& client : clients) client.join();

    const std::map<long long, std::string> kept = listedIssues(survivor.port());
    for (const auto& [number, title] : answered) {
        const auto found = kept.find(number);
        ASSERT_NE(found, kept.end()) << "answered report " << number << " is lost";
        EXPECT_EQ(found->second, title);
    }
    EXPECT_GE(answered.size(), std::size_t(CLIENTS / 2 * EACH)) << "the survivor's clients were all answered";
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.rbegin()->first, (long long)kept.size()) << "no gaps, even for the reports in flight";
}

// A socket that has sent part of a request's headers and keeps them coming slowly.
int trickler(int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    const std::string start = "POST /api/tc/issues HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ::send(sock, start.data(), start.size(), MSG_NOSIGNAL);
    return sock;
}

bool answered(int sock) {
    pollfd p{.fd = sock, .events = POLLIN, .revents = 0};
    return ::poll(&p, 1, 0) > 0;
}

TEST_F(ServiceFleet, ClientsTricklingHeadersHoldNoOneElseUpAndAreCutAtTheirDeadline) {
    char folder[] = "/tmp/tc-fleet-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    ServiceProcess server(serverArgs({"--data-dir", folder}));
    ASSERT_GT(server.port(), 0);

    constexpr int SLOW = 200;
    std::vector<int> slow;
    for (int i = 0; i < SLOW; ++i) slow.push_back(trickler(server.port()));
    ASSERT_EQ(std::count(slow.begin(), slow.end(), -1), 0);
    std::atomic<bool> trickling = true;
    std::thread feeder([&] {
        for (int round = 0; trickling && round < 200; ++round) {
            for (const int sock : slow) ::send(sock, "X", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    // Ordinary clients meanwhile: every one answered while every slow socket is still unanswered.
    auto client = clientOf(server.port());
    double slowest = 0;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        EXPECT_GT(fileReport(client, "ordinary " + std::to_string(i)), 0) << i;
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    const int answeredEarly = int(std::count_if(slow.begin(), slow.end(), answered));
    EXPECT_EQ(answeredEarly, 0) << "the slow clients were still trickling while the others were served";
    std::printf("slowest ordinary request beside %d trickling clients: %.3f s\n", SLOW, slowest);

    // The header deadline ends every trickler, however long it keeps trickling: with a 408, which
    // a client still sending may lose to the reset of a socket closed with its bytes unread.
    int cut = 0;
    for (const int sock : slow) {
        pollfd p{.fd = sock, .events = POLLIN, .revents = 0};
        char reply[64] = {};
        if (::poll(&p, 1, 30'000) <= 0) continue;
        const ssize_t n = ::recv(sock, reply, sizeof reply - 1, 0);
        const bool reset = n < 0 && errno == ECONNRESET;
        if (reset || n == 0 || std::string_view(reply).starts_with("HTTP/1.1 408")) ++cut;
    }
    EXPECT_EQ(cut, SLOW) << "every trickling client was cut off";
    trickling = false;
    feeder.join();
    for (const int sock : slow) ::close(sock);
    EXPECT_EQ(server.end(SIGTERM), 0);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tc
