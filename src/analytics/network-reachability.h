// Whether the network can be reached, from the system's network information backend.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace tc {

class NetworkReachability {
  public:
    // Loads the platform's default backend and calls changed(reachable) on the interface thread
    // at every change. Without a backend the network counts as reachable for the whole run, and
    // failed requests tell the rest. Only a backend saying "disconnected" makes it unreachable:
    // a local-only network may still reach a service on it.
    explicit NetworkReachability(std::function<void(bool reachable)> changed);
    ~NetworkReachability();

    bool reachable() const;

  private:
    std::unique_ptr<QObject> receiver_; // the context of the connection; gone with this object
};

} // namespace tc
