// The one main window: the 3D view fills it; the workspace's panels float inside it.
#pragma once

#include "host-config.h"

#include <QMainWindow>

namespace tc {

class ViewportWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The window with its settings and the 3D view filling it; the composition root puts the
    // workspace in it.
    explicit MainWindow(const WindowSettings& settings, QWidget* parent = nullptr);

    ViewportWidget* viewport() const { return viewport_; }

    // Emits shutdownRequested once; called when the window closes and when the application quits
    // by any other road, before the interface is torn down.
    void notifyShutdown();

  signals:
    // The interface is about to be torn down: write back whatever must survive the run.
    void shutdownRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ViewportWidget* viewport_;
    bool shutdownNotified_ = false;
};

} // namespace tc
