/*
 * Lets the program's own HTTP request types be answered by a DesignService in the same process.
 * Each handler builds a ServiceRequest, calls handle directly on the calling thread and passes
 * back the status and body.
 */
#include "in-process-design-service.h"

#include "contract-check.h"

#include <string_view>
#include <utility>

namespace tc {
namespace {

// Routes are matched on the exact path, so "/api/tc/issues?x=1" must become "/api/tc/issues".
// Without a '?', find gives npos and substr keeps the whole path.
std::string withoutQuery(std::string_view path) {
    return std::string(path.substr(0, path.find('?')));
}

// The reply's content type is not carried over.
HttpReply httpReplyOf(ServiceReply reply) {
    return {.status = reply.status, .body = std::move(reply.body)};
}

} // namespace

InProcessDesignService::InProcessDesignService(std::shared_ptr<DesignService> service)
    : service_(std::move(service)) {
    // Tests the member, since the parameter has been moved from; the handlers dereference it
    // unchecked.
    TC_CHECK(service_, "the service is null");
}

HttpReply InProcessDesignService::handleJson(const JsonRequest& request) {
    return httpReplyOf(service_->handle({.method = "POST",
                                         .path = withoutQuery(request.path),
                                         .headers = request.headers,
                                         .body = request.body}));
}

HttpReply InProcessDesignService::handleMultipart(const MultipartRequest& request) {
    return httpReplyOf(service_->handle({.method = "POST",
                                         .path = withoutQuery(request.path),
                                         .headers = request.headers,
                                         .multipart = true,
                                         .parts = request.parts}));
}

HttpReply InProcessDesignService::handleGet(const GetRequest& request) {
    return httpReplyOf(
        service_->handle({.method = "GET", .path = withoutQuery(request.path), .headers = request.headers}));
}

} // namespace tc
