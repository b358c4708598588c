// The design service as the program's in-process route: requests through the network seam with
// no service base address reach a DesignService here, without a socket.
#pragma once

#include "design-service.h"
#include "service-handler.h"

#include <memory>

namespace tc {

class InProcessDesignService final : public ServiceHandler {
  public:
    // service must not be null.
    explicit InProcessDesignService(std::shared_ptr<DesignService> service);

    // A POST of the request's path (a query after '?' is dropped, as the server's router would)
    // with its headers and body; the reply's status and body, its content type dropped.
    HttpReply handleJson(const JsonRequest& request) override;
    // The same for a multipart form, its parts passed as they are.
    HttpReply handleMultipart(const MultipartRequest& request) override;
    // A GET of the request's path, the query dropped.
    HttpReply handleGet(const GetRequest& request) override;

  private:
    std::shared_ptr<DesignService> service_;
};

} // namespace tc
