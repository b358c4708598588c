// The endpoints of the design service, one function each, behind DesignService's routing. Each
// reads and checks its request, throwing RequestRefused for one it will not serve; DesignService
// turns that (and anything else thrown) into the reply. Requests over MAX_SERVICE_REQUEST_BYTES
// never reach them.
#pragma once

#include "issue-store.h"
#include "screenshot-store.h"
#include "service-documents.h"
#include "service-exchange.h"

#include <memory>
#include <mutex>
#include <string>

namespace tc {

// What the endpoints work with, owned by the DesignService.
struct ServiceBackends {
    std::shared_ptr<ServiceDocuments> documents{};
    // The document maker draws with whatever the program gives it (an offscreen renderer, say),
    // which need not be safe to use from two threads: one document at a time.
    std::mutex documentsMutex{};
    bool parallelDocuments = false;                 // documentsMutex is not needed
    std::unique_ptr<IssueStore> issues{};           // null when the data folder is unusable
    std::unique_ptr<ScreenshotStore> screenshots{}; // null when the data folder is unusable
    std::string unavailable{};                      // why issues or screenshots are null
};

// POST /api/rezuzezivida/parse {"request": text, "current_config": object}
// → 200 {"config": changed keys, "explanation": text}
ServiceReply serveParse(const ServiceRequest& request);

// POST /api/tc/build-plan-pdf {"config": object} → 200 application/pdf
ServiceReply serveBuildPlanPdf(ServiceBackends& backends, const ServiceRequest& request);

// POST /api/tc/generate-pdf {"members": [...], "config": object} → 200 application/pdf
ServiceReply serveMaterialsPdf(ServiceBackends& backends, const ServiceRequest& request);

// POST /api/tc/issues {"title": text, "body": text, "labels": [text]}
// → 201 {"url": "/issues/N", "number": N}
ServiceReply serveFileIssue(ServiceBackends& backends, const ServiceRequest& request);

// GET /api/tc/issues?page=P&per_page=N → 200 [{"number", "title", "body", "labels", "created"}],
// oldest first: page P (from 1, default 1) of N issues (1 to MAX_ISSUES_PER_PAGE, default the
// most), with the total in X-Total-Count. Another value of either is refused (400).
ServiceReply serveListIssues(ServiceBackends& backends, const ServiceRequest& request);

inline constexpr int MAX_ISSUES_PER_PAGE = 100;

// GET /issues/{number} → 200 text/html; `number` is the path's last segment, as sent.
ServiceReply serveIssuePage(ServiceBackends& backends, std::string_view number);

// POST /api/tc/debug-screenshot, a multipart form with the parts image (a PNG, or empty),
// config, view, camera and description → 200 {"path": "screenshots/<name>.png"}
ServiceReply serveDebugScreenshot(ServiceBackends& backends, const ServiceRequest& request);

// The current time in UTC as "2026-05-04T13:02:11Z".
std::string utcTimeText();

} // namespace tc
