/*
 * Classes 200 to 299 as success and answers unsupported GETs with an error.
 */
#include "http-client.h"

namespace tc {

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

void HttpClient::get(GetRequest request, ReplyCallback done) {
    done({.transportError = "this client cannot fetch " + request.path});
}

} // namespace tc
