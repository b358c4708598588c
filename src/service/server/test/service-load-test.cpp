// The server under load: 2,000 requests from 16 keep-alive clients at once, a mix of the service's
// endpoints with a tenth of them malformed, every reply checked, and the issue numbers handed out
// under that load unique and without gaps. Every wait is bounded, so a stuck server fails the
// test instead of hanging it.
#include "design-service.h"
#include "service-server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tc {
namespace {

// The design service under load, serving a fresh data folder (its documents are not asked for:
// they are drawn on the main thread, which this test does not run).
ServiceRequestHandler handlerUnderLoad(const std::filesystem::path& dataDir) {
    auto service = std::make_shared<DesignService>(DesignService::Setup{.dataDir = dataDir, .documents = {}});
    return [service](const ServiceRequest& request) { return service->handle(request); };
}

using nlohmann::json;

constexpr int REQUESTS = 2000;
constexpr int CLIENTS = 16;

// Request i by i % 10: 0-3 an issue, 4-5 a debug screenshot, 6-7 a parse, 8 an unknown path,
// 9 malformed JSON (to the issues and the parse endpoints in turn).
enum class Kind { Issue, Screenshot, Parse, Unknown, Malformed };

Kind kindOf(int i) {
    switch (i % 10) {
    case 0:
    case 1:
    case 2:
    case 3:
        return Kind::Issue;
    case 4:
    case 5:
        return Kind::Screenshot;
    case 6:
    case 7:
        return Kind::Parse;
    case 8:
        return Kind::Unknown;
    default:
        return Kind::Malformed;
    }
}

std::string pngBytes(int i) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int k = 0; k < 2048; ++k) png.push_back(char((k * 7 + i) % 256));
    return png;
}

httplib::Result send(httplib::Client& client, int i) {
    const json design = {{"WIDTH", 8 + i % 5}, {"DEPTH", 10}};
    switch (kindOf(i)) {
    case Kind::Issue:
        return client.Post("/api/tc/issues",
                           json{{"title", "Load " + std::to_string(i)},
                                {"body", "Door sticks.\n\n- step"},
                                {"labels", {"bug"}}}
                               .dump(),
                           "application/json");
    case Kind::Screenshot:
        return client.Post("/api/tc/debug-screenshot",
                           httplib::MultipartFormDataItems{
                               {"image", pngBytes(i), "debug_screenshot.png", "image/png"},
                               {"config", design.dump(), "", ""},
                               {"view", "3d", "", ""},
                               {"camera", R"({"pos":[20,-20,12],"target":[4,5,4]})", "", ""},
                               {"description", "load " + std::to_string(i), "", ""},
                           });
    case Kind::Parse:
        return client.Post("/api/rezuzezivida/parse",
                           json{{"request", "make it 12x16"}, {"current_config", design}}.dump(),
                           "application/json");
    case Kind::Unknown:
        return client.Get("/api/tc/nothing-here");
    case Kind::Malformed:
        return i % 20 == 9 ? client.Post("/api/tc/issues", R"({"title": "cut off)", "application/json")
                           : client.Post("/api/rezuzezivida/parse", "make it bigger", "application/json");
    }
    return httplib::Result(nullptr, httplib::Error::Unknown);
}

// Empty when the reply is the one expected for request i; else what is wrong. An issue's number
// goes to issueNumber.
std::string check(int i, const httplib::Response& reply, int& issueNumber) {
    const json body = json::parse(reply.body, nullptr, false);
    const auto wrong = [&](const std::string& what) {
        return "request " + std::to_string(i) + ": " + what + " (status " + std::to_string(reply.status) +
               ", body " + reply.body.substr(0, 200) + ")";
    };
    if (reply.get_header_value("Content-Type").rfind("application/json", 0) != 0)
        return wrong("not a JSON content type");
    if (!body.is_object()) return wrong("the body is not a JSON object");
    // Success is any status in the 200 range, as for the program's own client.
    const auto status = [&](int want) {
        return want == 200 ? reply.status >= 200 && reply.status < 300 : reply.status == want;
    };
    switch (kindOf(i)) {
    case Kind::Issue:
        if (!status(200) || !body.contains("number") || !body["number"].is_number_integer())
            return wrong("no issue number");
        issueNumber = body["number"].get<int>();
        return "";
    case Kind::Screenshot:
        return status(200) && body.contains("path") && body["path"].is_string() ? ""
                                                                                : wrong("no stored path");
    case Kind::Parse:
        return status(200) && (!body.contains("config") || body["config"].is_object())
                   ? ""
                   : wrong("no parse reply");
    case Kind::Unknown:
        return status(404) && body.contains("detail") && body["detail"].is_string()
                   ? ""
                   : wrong("not 404 with a detail");
    case Kind::Malformed:
        return status(400) && body.contains("detail") && body["detail"].is_string()
                   ? ""
                   : wrong("not 400 with a detail");
    }
    return wrong("unknown kind");
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "service-load-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

TEST(ServiceLoad, TwoThousandMixedRequestsFromSixteenClientsAreAllAnsweredAsExpected) {
    TempDir data;
    ServiceServer server({}, handlerUnderLoad(data.path));
    ASSERT_EQ(server.start(), "");

    std::atomic<int> next = 0;
    std::atomic<bool> giveUp = false; // after a request without a reply, the rest would only wait too
    std::mutex mutex;
    std::vector<std::string> problems;
    std::vector<int> issueNumbers;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < CLIENTS; ++c)
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", server.port());
            client.set_tcp_nodelay(true);
            client.set_keep_alive(true);
            client.set_connection_timeout(5, 0);
            client.set_read_timeout(10, 0);
            client.set_write_timeout(10, 0);
            for (int i = next++; i < REQUESTS && !giveUp; i = next++) {
                const httplib::Result result = send(client, i);
                int number = 0;
                std::string problem = result ? check(i, *result, number)
                                             : "request " + std::to_string(i) + ": no reply (" +
                                                   httplib::to_string(result.error()) + ")";
                if (!result) giveUp = true;
                std::lock_guard lock(mutex);
                if (!problem.empty()) problems.push_back(std::move(problem));
                if (number != 0) issueNumbers.push_back(number);
            }
        });
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    server.stop();
    std::printf("%d requests from %d clients in %.2f s (%.0f per second)\n", REQUESTS, CLIENTS, seconds,
                REQUESTS / seconds);

    EXPECT_FALSE(giveUp) << "a request got no reply";
    for (std::size_t p = 0; p < std::min<std::size_t>(problems.size(), 10); ++p) ADD_FAILURE() << problems[p];
    EXPECT_TRUE(problems.empty()) << problems.size() << " replies were not as expected";

    // Numbers 1..K, each once, K the number of issues sent.
    int issues = 0;
    for (int i = 0; i < REQUESTS; ++i) issues += kindOf(i) == Kind::Issue;
    std::sort(issueNumbers.begin(), issueNumbers.end());
    ASSERT_EQ(int(issueNumbers.size()), issues);
    for (int k = 0; k < issues; ++k)
        ASSERT_EQ(issueNumbers[k], k + 1)
            << "issue numbers are not 1.." << issues << " without gaps or repeats";
}

} // namespace
} // namespace tc
