// The one main window: the 3D view fills it; panels of later work float inside it.
#pragma once

#include "host-config.h"
#include "shed-templates.h"

#include <QMainWindow>

namespace tc {

class ViewportWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const WindowSettings& settings, QWidget* parent = nullptr);

    ViewportWidget* viewport() const { return viewport_; }

    // Runs the rebuild cycle for the design shown. Until the application controller owns the live
    // design, that is a copy of DEFAULTS.
    void rebuild();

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
    ShedConfig design_;
    bool shutdownNotified_ = false;
};

} // namespace tc
