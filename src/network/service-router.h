// The one client the program sends hosted-service requests through. With an empty service base
// address a request is answered by the in-process design service; with an address it goes over
// the network. Callers cannot tell the two apart: both answer later, on the interface thread.
#pragma once

#include "http-client.h"
#include "post-function.h"
#include "service-handler.h"

#include <memory>

namespace tc {

class ServiceRouter final : public HttpClient {
  public:
    // network carries requests with a base address and must outlive the router. post queues the
    // in-process service's work on the interface thread.
    ServiceRouter(HttpClient& network, PostFunction post);

    // The in-process service for requests with an empty base address, from the next request on.
    // Without one (or with null) such requests fail with status 0 and a transport error naming
    // the path.
    void setServiceHandler(std::shared_ptr<ServiceHandler> handler);

    // The handler runs in the posted task, not inside these calls, like a request on the wire.
    // A handler that throws answers status 500 with the exception's text as the body: a fault in
    // one endpoint fails that request, never the program.
    void postJson(JsonRequest request, ReplyCallback done) override;
    void postMultipart(MultipartRequest request, ReplyCallback done) override;
    void get(GetRequest request, ReplyCallback done) override;

  private:
    template <class Request, class Handle>
    void serveInProcess(Request request, ReplyCallback done, Handle handle);

    HttpClient& network_;
    PostFunction post_;
    std::shared_ptr<ServiceHandler> handler_;
};

} // namespace tc
