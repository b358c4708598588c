#include "main-window.h"

#include "viewport-widget.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace tc {

MainWindow::MainWindow(const WindowSettings& settings, QWidget* parent)
    : QMainWindow(parent), viewport_(new ViewportWidget(this)), design_(mergeConfig(nullptr)) {
    setObjectName(settings.label);
    setWindowTitle(settings.title);
    setMinimumSize(settings.minimumSize);
    resize(settings.initialSize);
    setCentralWidget(viewport_);
    connect(viewport_, &ViewportWidget::rebuildRequested, this, &MainWindow::rebuild);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::notifyShutdown);
    rebuild();
}

void MainWindow::rebuild() {
    viewport_->rebuild(generateShed(design_), design_);
}

void MainWindow::notifyShutdown() {
    if (shutdownNotified_) return;
    shutdownNotified_ = true;
    emit shutdownRequested();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    notifyShutdown();
    event->accept();
}

} // namespace tc
