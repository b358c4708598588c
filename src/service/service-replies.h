// The shapes of the service's answers: JSON written by the program's own JSON text writer, and
// the refusal every endpoint may give instead ({"detail": "..."} with a status).
#pragma once

#include "config-readers.h"
#include "service-exchange.h"

#include <stdexcept>
#include <string>

namespace tc {

inline constexpr const char* JSON_CONTENT_TYPE = "application/json";
inline constexpr const char* PDF_CONTENT_TYPE = "application/pdf";
inline constexpr const char* HTML_CONTENT_TYPE = "text/html; charset=utf-8";

// A request the service will not serve, thrown by the endpoints' readers and answered by handle()
// as `status` with {"detail": detail}. Only for what the client sent or for a part of the service
// that is unavailable; never for a broken contract inside the service.
class RequestRefused : public std::runtime_error {
  public:
    RequestRefused(int status, const std::string& detail) : std::runtime_error(detail), status_(status) {}
    int status() const { return status_; }

  private:
    int status_;
};

// `value` as compact JSON text (JSON.stringify's form) with the given status.
ServiceReply jsonReply(int status, const Json& value);

// {"detail": detail} with the given status.
ServiceReply detailReply(int status, const std::string& detail);

} // namespace tc
