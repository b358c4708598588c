/*
 * Records each request and queues its callback, then answers in posting order when the test calls
 * reply. The record only grows, while the callback queue shrinks with each answer.
 */
#include "fake-http-client.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tc::test {

void FakeHttpClient::postJson(JsonRequest request, ReplyCallback done) {
    sent_.emplace_back(std::move(request));
    waiting_.push_back(std::move(done));
}

void FakeHttpClient::postMultipart(MultipartRequest request, ReplyCallback done) {
    sent_.emplace_back(std::move(request));
    waiting_.push_back(std::move(done));
}

void FakeHttpClient::get(GetRequest request, ReplyCallback done) {
    sent_.emplace_back(std::move(request));
    waiting_.push_back(std::move(done));
}

void FakeHttpClient::reply(HttpReply reply) {
    if (waiting_.empty()) {
        // Aborting stops the test run at the faulty call, as front() on an empty deque is
        // undefined.
        std::fprintf(stderr, "FakeHttpClient::reply: no request is waiting (%zu sent)\n", sent_.size());
        std::abort();
    }
    ReplyCallback done = std::move(waiting_.front());
    // Removed before the call, so a callback may post again or check pending() without counting
    // itself.
    waiting_.pop_front();
    done(std::move(reply));
}

} // namespace tc::test
