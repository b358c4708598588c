/*
 * Turns one request into one reply. DesignService::handle passes it to route, which checks its
 * size, matches path and method against a fixed table and calls the endpoint through serve;
 * whatever is thrown on the way becomes a status reply. The constructor picks the stores once:
 * PostgreSQL when a database address is given, otherwise SQLite and a screenshot folder under the
 * data directory. A set-up failure is kept as text in State and does not stop construction.
 */
#include "design-service.h"

#include "folder-screenshot-store.h"
#include "postgres-issue-store.h"
#include "postgres-screenshot-store.h"
#include "memory-reserve.h"
#include "service-endpoints.h"
#include "service-replies.h"
#include "sqlite-issue-store.h"

#include <exception>
#include <string_view>
#include <system_error>

namespace tc {
namespace {

// The trailing slash is part of the prefix: "/issues/7" matches and leaves "7", while "/issues"
// does not match.
constexpr std::string_view ISSUE_PAGES = "/issues/";

// The endpoints with a fixed path. A path listed here with another method is answered 405.
enum class Endpoint { parse, buildPlanPdf, materialsPdf, fileIssue, listIssues, debugScreenshot };

struct Route {
    std::string_view method;
    std::string_view path;
    Endpoint endpoint;
};

// A path may be listed once for each method, as "/api/tc/issues" is for POST and GET, so a search
// cannot stop at the first matching path.
constexpr Route ROUTES[] = {
    {"POST", "/api/rezuzezivida/parse", Endpoint::parse},
    {"POST", "/api/tc/build-plan-pdf", Endpoint::buildPlanPdf},
    {"POST", "/api/tc/generate-pdf", Endpoint::materialsPdf},
    {"POST", "/api/tc/issues", Endpoint::fileIssue},
    {"GET", "/api/tc/issues", Endpoint::listIssues},
    {"POST", "/api/tc/debug-screenshot", Endpoint::debugScreenshot},
};

ServiceReply serve(ServiceBackends& backends, Endpoint endpoint, const ServiceRequest& request) {
    switch (endpoint) {
    case Endpoint::parse:
        return serveParse(request);
    case Endpoint::buildPlanPdf:
        return serveBuildPlanPdf(backends, request);
    case Endpoint::materialsPdf:
        return serveMaterialsPdf(backends, request);
    case Endpoint::fileIssue:
        return serveFileIssue(backends, request);
    case Endpoint::listIssues:
        return serveListIssues(backends, request);
    case Endpoint::debugScreenshot:
        return serveDebugScreenshot(backends, request);
    }
    // No default label above, so a compiler can warn when a new Endpoint has no case; only a value
    // without one gets here.
    return detailReply(500, "unrouted endpoint");
}

// The bytes a request brought: its body, or every part of its form with the part's names.
std::size_t requestBytes(const ServiceRequest& request) {
    std::size_t total = request.body.size();
    for (const MultipartPart& part : request.parts)
        total += part.bytes.size() + part.name.size() + part.filename.value_or("").size() +
                 part.contentType.size();
    return total;
}

ServiceReply route(ServiceBackends& backends, const ServiceRequest& request) {
    // Refused before any endpoint looks at it, whichever it is for.
    if (requestBytes(request) > MAX_SERVICE_REQUEST_BYTES)
        return detailReply(413, "the request is larger than " +
                                    std::to_string(MAX_SERVICE_REQUEST_BYTES >> 20) + " MiB");
    const std::string_view path = request.path;
    // Decides between the two refusals at the end: GET on "/api/tc/generate-pdf" finds the path
    // but not the method and gets 405, a path in no row gets 404.
    bool known = false;
    for (const Route& route : ROUTES) {
        if (route.path != path) continue;
        known = true;
        if (route.method == request.method) return serve(backends, route.endpoint, request);
    }
    if (path.starts_with(ISSUE_PAGES)) {
        if (request.method != "GET") return detailReply(405, "method not allowed");
        // The rest is a view into request.path and is empty for "/issues/" itself.
        return serveIssuePage(backends, path.substr(ISSUE_PAGES.size()));
    }
    return known ? detailReply(405, "method not allowed") : detailReply(404, "not found");
}

} // namespace

struct DesignService::State {
    ServiceBackends backends;
    std::string error;
};

DesignService::DesignService(Setup setup) : state_(std::make_unique<State>()) {
    // A request that runs out of memory unwinds into the reserve and is answered 500.
    armMemoryReserve();
    ServiceBackends& backends = state_->backends;
    backends.documents = std::move(setup.documents);
    backends.parallelDocuments = setup.parallelDocuments;
    std::string& error = state_->error;
    if (!setup.database.empty()) {
        // Both stores share this one database object.
        auto database = std::make_shared<PostgresDatabase>(setup.database);
        // Not fatal: a database that is down now may answer later, and each call tries again.
        backends.issues = std::make_unique<PostgresIssueStore>(database);
        backends.screenshots = std::make_unique<PostgresScreenshotStore>(database, setup.maxScreenshotBytes);
        // error stays empty on this way out, and problem() then asks the issue store.
        return;
    }
    if (setup.dataDir.empty()) {
        error = "no data folder was given";
    } else {
        std::error_code failure;
        std::filesystem::create_directories(setup.dataDir, failure);
        // For a folder that already exists create_directories returns false without an error, so
        // the error code and a second look at the path decide, not the return value.
        if (failure || !std::filesystem::is_directory(setup.dataDir, failure))
            error = "the data folder \"" + setup.dataDir.string() + "\" cannot be created";
    }
    if (error.empty()) {
        auto issues = std::make_unique<SqliteIssueStore>(setup.dataDir / "issues.db");
        // The screenshot store is made only once the issue database has opened, so either both
        // stores are set or neither is.
        if (issues->error().empty()) {
            backends.issues = std::move(issues);
            backends.screenshots = std::make_unique<FolderScreenshotStore>(setup.dataDir / "screenshots",
                                                                           setup.maxScreenshotBytes);
        } else {
            error = issues->error();
        }
    }
    // Endpoints are given the backends, not State, so the reason is copied to where they can read
    // it; it is empty when set-up worked.
    backends.unavailable = error;
}

// Defined here because unique_ptr needs the complete State to delete it.
DesignService::~DesignService() = default;

const std::string& DesignService::error() const {
    return state_->error;
}

std::string DesignService::problem() {
    // Must come first: with an error set, no issue store was made and the pointer below is null.
    if (!state_->error.empty()) return state_->error;
    return state_->backends.issues->problem();
}

ServiceReply DesignService::handle(const ServiceRequest& request) {
    try {
        return route(state_->backends, request);
    } catch (const RequestRefused& refusal) {
        // bad_alloc has to be caught ahead of std::exception, its base, or the reserve would not
        // be armed again.
        return detailReply(refusal.status(), refusal.what());
    } catch (const std::bad_alloc&) {
        armMemoryReserve(); // for the next request that runs out
        return detailReply(500, "the service ran out of memory");
    } catch (const std::exception& failure) {
        return detailReply(500, failure.what());
    } catch (...) {
        return detailReply(500, "the service failed");
    }
}

} // namespace tc
