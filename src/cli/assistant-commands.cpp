// `ask` and `apply`: the design assistant without a window. `ask` sends one request through the
// same request code as the panel, to the design service built into the tool or to a server;
// `apply` applies a reply given in a file, with no service at all.
#include "assistant-changes.h"
#include "assistant-requests.h"
#include "cli-output.h"
#include "commands.h"
#include "in-process-design-service.h"
#include "json-text.h"
#include "record-reader.h"
#include "service-access.h"
#include "service-router.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#ifdef TC_WITH_RENDER
#include "qt-http-client.h"

#include <QCoreApplication>
#endif

namespace tc::cli {

namespace {

// The tool's stand-in for the interface thread: the in-process service's work waits here until
// the command turns the queue.
class TaskQueue {
  public:
    PostFunction poster() {
        return [this](std::function<void()> task) { tasks_.push_back(std::move(task)); };
    }
    bool empty() const { return tasks_.empty(); }
    void runAll() {
        while (!tasks_.empty()) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            task();
        }
    }

  private:
    std::deque<std::function<void()>> tasks_;
};

// Requests for a server when the tool has no network client: they fail as a lost connection
// would, later, as every client answers.
class NoNetwork final : public HttpClient {
  public:
    explicit NoNetwork(TaskQueue& queue) : queue_(queue) {}
    void postJson(JsonRequest, ReplyCallback done) override { fail(std::move(done)); }
    void postMultipart(MultipartRequest, ReplyCallback done) override { fail(std::move(done)); }

  private:
    void fail(ReplyCallback done) {
        queue_.poster()([done = std::move(done)] {
            done({0, "", "this build of the tool has no network client"});
        });
    }
    TaskQueue& queue_;
};

// A folder of its own under the system's temporary folder for the in-process service's data (the
// debug log uploads), removed with this object.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavish-corrow-ask-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw UsageError("cannot create a temporary folder for the design service");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The last argument is the request; the rest are the design's options and FILE.
std::string takeRequest(Arguments& args) {
    if (args.args.empty()) throw UsageError("ask needs a request, for example: ask \"make it 12x16\"");
    std::string request = args.args.back();
    if (request.size() > 2 && request.starts_with("--"))
        throw UsageError("ask needs a request after the options");
    args.args.pop_back();
    return request;
}

int reportFailure(const std::string& message, int status) {
    std::cerr << message.substr(0, message.find_first_of("\r\n")) << std::endl;
    return status;
}

} // namespace

int askCommand(Arguments& args) {
    std::string address, request;
    ShedConfig design;
    try {
        address = args.takeOption("--service");
        if (address.empty())
            if (const char* fromEnvironment = std::getenv("TC_SERVICE_URL")) address = fromEnvironment;
        if (!address.empty() && !isServiceAddress(address))
            throw UsageError("service address " + address + " does not start with http:// or https://");
        request = takeRequest(args);
        design = readDesign(args);
    } catch (const UsageError& e) {
        return reportFailure(e.what(), 2);
    }

    TaskQueue queue;
#ifdef TC_WITH_RENDER
    int argc = 1;
    char name[] = "tavish-corrow-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<HttpClient> network;
    if (!address.empty()) {
        application = std::make_unique<QCoreApplication>(argc, argv);
        network = std::make_unique<QtHttpClient>();
    } else {
        network = std::make_unique<NoNetwork>(queue);
    }
#else
    if (!address.empty()) return reportFailure("this build of the tool cannot reach a server (--service)", 2);
    std::unique_ptr<HttpClient> network = std::make_unique<NoNetwork>(queue);
#endif
    std::unique_ptr<TemporaryFolder> dataDir;
    ServiceRouter router(*network, queue.poster());
    if (address.empty()) {
        try {
            dataDir = std::make_unique<TemporaryFolder>();
        } catch (const UsageError& e) {
            return reportFailure(e.what(), 2);
        }
        router.setServiceHandler(std::make_shared<InProcessDesignService>(std::make_shared<DesignService>(
            DesignService::Setup{.dataDir = dataDir->path(), .documents = nullptr})));
    }

    std::string status;
    bool applied = false;
    AssistantRequests::Hooks hooks;
    hooks.design = [&design]() -> const ShedConfig& { return design; };
    hooks.edit = [&design](const std::function<void(ShedConfig&)>& change) {
        change(design);
        return true;
    };
    hooks.showStatus = [&status](const std::string& text, AssistantTone) { status = text; };
    hooks.applied = [&applied] { applied = true; };
    AssistantRequests requests(
        router, [address] { return address; }, std::move(hooks));
    requests.send(request);
    while (requests.pending() > 0) {
        queue.runAll();
#ifdef TC_WITH_RENDER
        // Replies from a server arrive through the event loop; the client's own timeout ends the wait.
        if (application && requests.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
#endif
    }
    if (!applied) return reportFailure(status.empty() ? "the request was empty" : status, 1);
    return runCommand([&design] { return toJsonText(design, 2); });
}

std::string applyCommand(Arguments& args) {
    const std::string replyFile = args.takeOption("--reply");
    if (replyFile.empty()) throw UsageError("apply needs --reply REPLY.json");
    ShedConfig design = readDesign(args);
    JsonRead reply = readJsonText(readInputText(replyFile));
    if (!reply.ok()) throw UsageError(replyFile + ": " + reply.error);
    if (!reply.value.is_object()) throw UsageError(replyFile + ": not a JSON object");
    if (reply.value.contains("config")) applyAssistantChanges(design, reply.value["config"]);
    return toJsonText(design, 2);
}

} // namespace tc::cli
