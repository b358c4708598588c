/*
 * Turns a design into a request to the document service and the reply into something the user
 * sees. Both public methods post JSON and finish in a callback, where an empty `failure` string
 * means success and any other text ends up in an alert. The hooks are optional and are tested
 * before each call. The callbacks hold `this`, so the object must still exist when a reply
 * arrives.
 */
#include "hosted-documents.h"

#include "export-file-names.h"
#include "json-text.h"
#include "member-records-json.h"

#include <utility>

namespace tc {

namespace {

constexpr std::string_view BUILD_PLAN_PATH = "/api/tc/build-plan-pdf";
constexpr std::string_view MATERIALS_PATH = "/api/tc/generate-pdf";

// The width and depth the build plan events carry: the design's own values as stored.
Json sizeProperties(const ShedConfig& design) {
    Json properties = Json::object();
    properties["width"] = design.is_object() && design.contains("WIDTH") ? design["WIDTH"] : Json();
    properties["depth"] = design.is_object() && design.contains("DEPTH") ? design["DEPTH"] : Json();
    return properties;
}

// Why a request brought no document: the transport's reason, or the status of a reply that is
// not a success.
std::string failureOf(const HttpReply& reply, std::string_view statusPrefix) {
    if (reply.status == 0) return reply.transportError.empty() ? "no reply" : reply.transportError;
    std::string message(statusPrefix);
    message.append(std::to_string(reply.status));
    return message;
}

} // namespace

HostedDocuments::HostedDocuments(HttpClient& client, std::function<std::string()> baseAddress, Hooks hooks)
    : client_(client), baseAddress_(std::move(baseAddress)), hooks_(std::move(hooks)) {}

void HostedDocuments::getBuildPlan(const ShedConfig& design) {
    const Json size = sizeProperties(design);
    if (hooks_.track) hooks_.track("build_plan_requested", size);
    if (hooks_.showGenerating) hooks_.showGenerating(true);
    JsonRequest request;
    // Asked for on each request, so a changed address takes effect with the next one.
    request.baseAddress = baseAddress_ ? baseAddress_() : std::string();
    request.path = BUILD_PLAN_PATH;
    request.body = toJsonText(Json{{"config", design}}, 0);
    request.headers = {{"Content-Type", "application/json"}};
    // The size and file name are captured by value, so they still describe the requested design if
    // the user edits it while waiting.
    client_.postJson(std::move(request), [this, size, fileName = buildPlanFileName(design)](HttpReply reply) {
        std::string failure;
        if (reply.status == 0 || !isSuccess(reply.status)) {
            failure = reply.status == 0 ? failureOf(reply, "") : failureOf(reply, "PDF generation failed: ");
        } else if (hooks_.openPdf) {
            failure = hooks_.openPdf(reply.body, fileName);
        }
        if (failure.empty()) {
            if (hooks_.track) hooks_.track("build_plan_generated", size);
        } else if (hooks_.alert) {
            hooks_.alert("Could not generate build plan: " + failure);
        }
        // Outside both branches, so the button is released after a failure as well as a success.
        if (hooks_.showGenerating) hooks_.showGenerating(false);
    });
}

void HostedDocuments::downloadPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) {
    JsonRequest request;
    request.baseAddress = baseAddress_ ? baseAddress_() : std::string();
    request.path = MATERIALS_PATH;
    request.body = toJsonText(Json{{"members", memberRecordsJson(members)}, {"config", design}}, 0);
    request.headers = {{"Content-Type", "application/json"}};
    client_.postJson(std::move(request), [this, fileName = materialsFileName(design)](HttpReply reply) {
        std::string failure;
        if (reply.status == 0) {
            failure = failureOf(reply, "");
        } else if (!isSuccess(reply.status)) {
            failure = "PDF generation failed";
        } else {
            // The user is asked for a path only once the document has arrived. Without the hook
            // the result is the same as a cancelled dialog.
            const std::optional<std::string> path =
                hooks_.chooseSavePath ? hooks_.chooseSavePath(fileName) : std::nullopt;
            if (!path) failure = "the save dialog was cancelled";
            else if (hooks_.writeFile) failure = hooks_.writeFile(*path, reply.body);
        }
        if (!failure.empty() && hooks_.alert) hooks_.alert("PDF download failed: " + failure);
    });
}

} // namespace tc
