// One exchange with the design service as its endpoints see it, whichever way it arrived: over
// HTTP to the standalone server, or in-process through the program's network seam.
#pragma once

#include "http-client.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tc {

// The largest request body the service reads; a larger one is answered 413.
inline constexpr std::size_t MAX_SERVICE_REQUEST_BYTES = 16u << 20;

struct ServiceRequest {
    std::string method{"POST"};        // "GET" or "POST"
    std::string path{};                // without the query, e.g. "/api/tc/issues"
    std::vector<HttpHeader> query{};   // the query's parameters, decoded, in order
    std::vector<HttpHeader> headers{}; // as received; names compared case-insensitively
    std::string body{};                // the body of a request that is not a multipart form
    bool multipart = false;            // the body was a multipart form, already split into parts
    std::vector<MultipartPart> parts{};
};

struct ServiceReply {
    int status = 200;
    std::string contentType{"application/json"};
    std::string body{};
    std::vector<HttpHeader> headers{}; // sent besides the content type
};

} // namespace tc
