// The endpoints that answer with a document: the request is checked here, the drawing is the
// ServiceDocuments' business.
#include "member-list.h"
#include "request-fields.h"
#include "service-endpoints.h"
#include "service-replies.h"
#include "shed-templates.h"
#include "work-load.h"

namespace tc {
namespace {

// Both endpoints call this after reading the request, so a materials request without "members"
// gets its 400 even where no documents backend is set.
ServiceDocuments& documentsOf(ServiceBackends& backends) {
    if (!backends.documents) throw RequestRefused(503, "this service cannot make documents");
    return *backends.documents;
}

// One document at a time unless the documents make several at once.
std::unique_lock<std::mutex> documentTurn(ServiceBackends& backends) {
    return backends.parallelDocuments ? std::unique_lock<std::mutex>()
                                      : std::unique_lock(backends.documentsMutex);
}

// An empty PDF is the sign of failure; error text beside a non-empty PDF is not reported.
ServiceReply pdfReply(const ServiceDocument& document) {
    if (document.pdf.empty())
        return detailReply(500, document.error.empty() ? "the document could not be made" : document.error);
    return {.status = 200, .contentType = PDF_CONTENT_TYPE, .body = document.pdf};
}

} // namespace

ServiceReply serveBuildPlanPdf(ServiceBackends& backends, const ServiceRequest& request) {
    const Json body = readJsonBody(request);
    const ShedConfig design = mergeConfig(objectField(body, "config"));
    // Refused before the document takes the lock: a design past the budget waits for no one.
    if (std::string refusal = workBudgetRefusal(design); !refusal.empty()) throw RequestRefused(422, refusal);
    ServiceDocuments& documents = documentsOf(backends);
    const auto turn = documentTurn(backends);
    return pdfReply(documents.buildPlanPdf(design));
}

ServiceReply serveMaterialsPdf(ServiceBackends& backends, const ServiceRequest& request) {
    const Json body = readJsonBody(request);
    const auto members = body.find("members");
    if (members == body.end()) throw RequestRefused(400, "missing field \"members\"");
    const std::vector<MemberRecord> list = readMemberList(*members);
    const ShedConfig design = mergeConfig(objectField(body, "config"));
    ServiceDocuments& documents = documentsOf(backends);
    const auto turn = documentTurn(backends);
    return pdfReply(documents.materialsPdf(list, design));
}

} // namespace tc
