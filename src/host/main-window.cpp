/*
 * Builds the window around its viewport and folds two ways of ending, the window's close event and
 * the application's aboutToQuit, into a single shutdownRequested signal.
 */
#include "main-window.h"

#include "viewport-widget.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace tc {

MainWindow::MainWindow(const WindowSettings& settings, QWidget* parent)
    : QMainWindow(parent), viewport_(new ViewportWidget(this)) {
    setObjectName(settings.label);
    setWindowTitle(settings.title);
    setMinimumSize(settings.minimumSize);
    resize(settings.initialSize);
    setCentralWidget(viewport_);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::notifyShutdown);
}

void MainWindow::notifyShutdown() {
    if (shutdownNotified_) return;
    // Set before the signal goes out, so a slot that closes the window or calls notifyShutdown
    // again does not emit a second time.
    shutdownNotified_ = true;
    emit shutdownRequested();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    notifyShutdown();
    event->accept();
}

} // namespace tc
