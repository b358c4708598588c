// An HttpClient for tests of the code that sends requests: it keeps every request and answers
// only when the test says so, which is always after the posting call returned, as the real
// client does.
#pragma once

#include "http-client.h"

#include <cstddef>
#include <deque>
#include <variant>
#include <vector>

namespace tc::test {

class FakeHttpClient final : public HttpClient {
  public:
    using Request = std::variant<JsonRequest, MultipartRequest, GetRequest>;

    void postJson(JsonRequest request, ReplyCallback done) override;
    void postMultipart(MultipartRequest request, ReplyCallback done) override;
    void get(GetRequest request, ReplyCallback done) override;

    // Every request posted so far, oldest first.
    const std::vector<Request>& sent() const { return sent_; }

    // The number of requests still waiting for their reply.
    std::size_t pending() const { return waiting_.size(); }

    // Answers the oldest waiting request. Precondition: pending() > 0.
    void reply(HttpReply reply);

  private:
    std::vector<Request> sent_;
    std::deque<ReplyCallback> waiting_;
};

} // namespace tc::test
