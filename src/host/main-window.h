// The one main window: the 3D view fills it; panels of later work float inside it.
#pragma once

#include "host-config.h"
#include "key-value-store.h"

#include <QMainWindow>
#include <memory>

namespace tc {

class ViewportWidget;
class WorkspaceUi;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The window with the workspace started in it; `store` keeps the user's records and must
    // outlive the window.
    MainWindow(const WindowSettings& settings, KeyValueStore& store, QWidget* parent = nullptr);
    ~MainWindow() override;

    ViewportWidget* viewport() const { return viewport_; }
    WorkspaceUi& workspace() const { return *workspace_; }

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
    std::unique_ptr<WorkspaceUi> workspace_;
    bool shutdownNotified_ = false;
};

} // namespace tc
