// The network seam on Qt: requests go out through a QNetworkAccessManager on the interface thread,
// whose event loop delivers the replies, so nothing blocks while a request is under way.
#pragma once

#include "http-client.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace tc {

// Use and destroy on the thread that made it (the interface thread), which must run a Qt event
// loop. Requests still in flight when the client is destroyed are abandoned and their callbacks
// never called, so a reply cannot reach objects torn down before the client.
class QtHttpClient final : public HttpClient {
  public:
    // timeout: how long a request may go without receiving anything before it fails; > 0.
    explicit QtHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    // Applies to requests posted from now on.
    void setTimeout(std::chrono::milliseconds timeout);

    // The address is baseAddress + path, an http or https URL. A reply with any HTTP status is
    // delivered as such; no connection, a timeout or an address that is not an http or https URL
    // give status 0 and the reason in transportError.
    void postJson(JsonRequest request, ReplyCallback done) override;
    void postMultipart(MultipartRequest request, ReplyCallback done) override;
    void get(GetRequest request, ReplyCallback done) override;

  private:
    void deliverWhenFinished(QNetworkReply* reply, ReplyCallback done);
    void failLater(const std::string& address, ReplyCallback done);

    std::unique_ptr<QNetworkAccessManager> manager_;
    // The context of every reply connection; destroyed first, so that replies aborted while the
    // manager is torn down reach no callback.
    std::unique_ptr<QObject> receiver_;
    std::chrono::milliseconds timeout_;
};

} // namespace tc
