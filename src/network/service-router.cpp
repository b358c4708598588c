/*
 * Chooses a route for each request by its base address: a non-empty one is forwarded to the
 * network client, an empty one becomes a posted task that calls the handler. The three request
 * kinds share one template for the in-process path and differ only in the handler method they
 * pass.
 */
#include "service-router.h"

#include <exception>
#include <utility>

namespace tc {

ServiceRouter::ServiceRouter(HttpClient& network, PostFunction post)
    : network_(network), post_(std::move(post)) {}

void ServiceRouter::setServiceHandler(std::shared_ptr<ServiceHandler> handler) {
    // Tasks already posted keep the handler they captured, so a swap affects later requests only.
    handler_ = std::move(handler);
}

void ServiceRouter::postJson(JsonRequest request, ReplyCallback done) {
    if (!request.baseAddress.empty()) return network_.postJson(std::move(request), std::move(done));
    serveInProcess(std::move(request), std::move(done),
                   [](ServiceHandler& handler, const JsonRequest& r) { return handler.handleJson(r); });
}

void ServiceRouter::postMultipart(MultipartRequest request, ReplyCallback done) {
    if (!request.baseAddress.empty()) return network_.postMultipart(std::move(request), std::move(done));
    serveInProcess(
        std::move(request), std::move(done),
        [](ServiceHandler& handler, const MultipartRequest& r) { return handler.handleMultipart(r); });
}

void ServiceRouter::get(GetRequest request, ReplyCallback done) {
    if (!request.baseAddress.empty()) return network_.get(std::move(request), std::move(done));
    serveInProcess(std::move(request), std::move(done),
                   [](ServiceHandler& handler, const GetRequest& r) { return handler.handleGet(r); });
}

// The task owns everything it touches (the handler is shared), so it may outlive the router.
template <class Request, class Handle>
void ServiceRouter::serveInProcess(Request request, ReplyCallback done, Handle handle) {
    // Copying the shared pointer keeps the handler alive until the task has run, even if it is
    // replaced meanwhile.
    post_([handler = handler_, request = std::move(request), done = std::move(done), handle]() {
        if (!handler) {
            done({.transportError = "no in-process service is set up to answer " + request.path});
            return;
        }
        HttpReply reply;
        try {
            reply = handle(*handler, request);
        } catch (const std::exception& error) {
            reply = {.status = 500, .body = error.what()};
        }
        // Called outside the try block, so an exception thrown by the callback is not mistaken for
        // a handler fault and answered a second time.
        done(std::move(reply));
    });
}

} // namespace tc
