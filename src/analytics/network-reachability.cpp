/*
 * Reads the system's reachability through Qt's process-wide network information object and passes
 * its changes on as a plain yes or no. When no usable backend exists, the answer stays yes.
 */
#include "network-reachability.h"

#include "log.h"

#include <QNetworkInformation>

namespace tc {

namespace {

bool reachableFrom(QNetworkInformation::Reachability reachability) {
    // Unknown, Local and Site count as reachable along with Online.
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

QNetworkInformation* loadedBackend() {
    // The instance is shared by the process, so a backend is loaded only if none is there yet.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return nullptr;
    QNetworkInformation* information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability)) return nullptr;
    return information;
}

} // namespace

NetworkReachability::NetworkReachability(std::function<void(bool)> changed)
    : receiver_(std::make_unique<QObject>()) {
    QNetworkInformation* information = loadedBackend();
    if (!information) {
        logMessage("analytics", "No network information backend — the network counts as reachable");
        return;
    }
    // receiver_ is the connection's context: destroying it disconnects the lambda, so changed is
    // not called after this object is gone.
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, receiver_.get(),
                     [changed = std::move(changed)](QNetworkInformation::Reachability reachability) {
                         changed(reachableFrom(reachability));
                     });
}

NetworkReachability::~NetworkReachability() = default;

bool NetworkReachability::reachable() const {
    QNetworkInformation* information = QNetworkInformation::instance();
    return !information || !information->supports(QNetworkInformation::Feature::Reachability) ||
           reachableFrom(information->reachability());
}

} // namespace tc
