#include "qt-http-client.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <utility>

namespace tc {
namespace {

QByteArray toBytes(const std::string& text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The request for address, or none when address is not an http or https URL. Qt would fail such
// a request too, but with texts like "Host  not found" that hide the actual fault.
std::optional<QNetworkRequest> makeRequest(const std::string& address, const std::vector<HttpHeader>& headers,
                                           std::chrono::milliseconds timeout) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    for (const HttpHeader& header : headers)
        request.setRawHeader(toBytes(header.name), toBytes(header.value));
    return request;
}

// A name or filename inside a quoted Content-Disposition parameter, escaped the way browsers do
// it, so a quote or a line break cannot end the parameter or the header early.
QByteArray quotedParameter(const std::string& value) {
    QByteArray quoted = toBytes(value);
    quoted.replace("\"", "%22").replace("\r", "%0D").replace("\n", "%0A");
    return '"' + quoted + '"';
}

QHttpMultiPart* makeForm(const std::vector<MultipartPart>& parts) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const MultipartPart& part : parts) {
        QByteArray disposition = "form-data; name=" + quotedParameter(part.name);
        if (part.filename) disposition += "; filename=" + quotedParameter(*part.filename);
        QHttpPart formPart;
        formPart.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.empty()) formPart.setRawHeader("Content-Type", toBytes(part.contentType));
        formPart.setBody(toBytes(part.bytes));
        form->append(formPart);
    }
    return form;
}

HttpReply toHttpReply(QNetworkReply& reply, std::chrono::milliseconds timeout) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt numbers the errors of the connection itself below 100; the others (404 and the like)
    // only restate the HTTP status, which the caller reads for itself.
    const bool connectionFailed =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ProxyConnectionRefusedError;
    if (status.isValid() && !connectionFailed) {
        const QByteArray body = reply.readAll();
        return {.status = status.toInt(), .body = body.toStdString()};
    }
    // The client never cancels a request itself, so a cancelled one ran out of time.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {.transportError = "Request timed out after " + std::to_string(timeout.count()) + " ms"};
    return {.transportError = reply.errorString().toStdString()};
}

} // namespace

QtHttpClient::QtHttpClient(std::chrono::milliseconds timeout)
    : manager_(std::make_unique<QNetworkAccessManager>()), receiver_(std::make_unique<QObject>()),
      timeout_(timeout) {}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::setTimeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout;
}

void QtHttpClient::postJson(JsonRequest request, ReplyCallback done) {
    const std::string address = request.baseAddress + request.path;
    std::optional<QNetworkRequest> networkRequest = makeRequest(address, request.headers, timeout_);
    if (!networkRequest) return failLater(address, std::move(done));
    networkRequest->setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    deliverWhenFinished(manager_->post(*networkRequest, toBytes(request.body)), std::move(done));
}

void QtHttpClient::postMultipart(MultipartRequest request, ReplyCallback done) {
    const std::string address = request.baseAddress + request.path;
    std::optional<QNetworkRequest> networkRequest = makeRequest(address, request.headers, timeout_);
    if (!networkRequest) return failLater(address, std::move(done));
    QHttpMultiPart* form = makeForm(request.parts);
    QNetworkReply* reply = manager_->post(*networkRequest, form);
    form->setParent(reply); // the form is read while the request goes out
    deliverWhenFinished(reply, std::move(done));
}

void QtHttpClient::get(GetRequest request, ReplyCallback done) {
    const std::string address = request.baseAddress + request.path;
    std::optional<QNetworkRequest> networkRequest = makeRequest(address, request.headers, timeout_);
    if (!networkRequest) return failLater(address, std::move(done));
    deliverWhenFinished(manager_->get(*networkRequest), std::move(done));
}

// Delivered through the event loop like any reply, so the callback never runs inside the post.
void QtHttpClient::failLater(const std::string& address, ReplyCallback done) {
    QTimer::singleShot(0, receiver_.get(), [address, done = std::move(done)]() {
        done({.transportError = "Not an http or https address: \"" + address + "\""});
    });
}

void QtHttpClient::deliverWhenFinished(QNetworkReply* reply, ReplyCallback done) {
    QObject::connect(reply, &QNetworkReply::finished, receiver_.get(),
                     [reply, done = std::move(done), timeout = timeout_]() {
                         reply->deleteLater();
                         done(toHttpReply(*reply, timeout));
                     });
}

} // namespace tc
