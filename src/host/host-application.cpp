#include "host-application.h"

#include "host-store.h"
#include "viewport-widget.h"

#include <QCoreApplication>

namespace tc {

namespace {

// A failure after start-up: say where in the host it happened and end the event loop.
void reportCouldNotRun(const QString& why) {
    qCritical("[host] Tavish Corrow could not run: %s", qPrintable(why));
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

} // namespace

HostApplication::HostApplication(const HostConfig& config, const HostOptions& options,
                                 const QElapsedTimer& sinceStart)
    : sinceStart_(sinceStart), store_(openHostStore(options.dataDir)) {
    logPhase("store opened");
    window_ = std::make_unique<MainWindow>(config.window);
    workspace_ = std::make_unique<WorkspaceUi>(*window_, *window_->viewport(), *store_.store);
    logPhase("window built");

    ViewportWidget* viewport = window_->viewport();
    QObject::connect(viewport, &ViewportWidget::renderingFailed, window_.get(), &reportCouldNotRun);
    QObject::connect(viewport, &ViewportWidget::firstFrameDrawn, window_.get(), [this] {
        // Tools read this line; keep its wording.
        qInfo("[host] first frame drawn %lld ms after start", static_cast<long long>(sinceStart_.elapsed()));
    });
}

HostApplication::~HostApplication() {
    // The workspace refers to the window's widgets and the store: it goes first.
    workspace_.reset();
    window_.reset();
}

void HostApplication::start() {
    workspace_->start();
    logPhase("workspace started");
    window_->show();
    logPhase("window shown");
}

void HostApplication::logPhase(const char* phase) const {
    qInfo("[host] %s %lld ms after start", phase, static_cast<long long>(sinceStart_.elapsed()));
}

} // namespace tc
