// Running the interface thread's event loop in tests, always with a bound.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace tc::test {

// Runs the event loop of the calling thread until done() holds or limit passes; returns done().
template <class Done>
bool processEventsUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // Wakes the blocking wait below, also for conditions that other threads change.
    QTimer wake;
    wake.start(5);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < limit.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace tc::test
