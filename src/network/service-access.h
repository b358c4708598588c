// What a feature needs to reach the design service: the client requests go through and the base
// address in force when a request is sent ("" for the in-process service).
#pragma once

#include "http-client.h"

#include <functional>
#include <string>
#include <string_view>

namespace tc {

struct ServiceAccess {
    HttpClient* client = nullptr; // nothing: the feature has no service to ask
    std::function<std::string()> baseAddress{};
};

// True for an address requests can be sent to: "http://" or "https://" (any case) and a host.
bool isServiceAddress(std::string_view address);

} // namespace tc
