// The settings panel's file exports in the window: "Screenshot (PNG)" and "Export Build PDF". Each
// asks where to save in the platform's save dialog, suggesting the file name the program gives
// such files, writes the file whole or not at all, and tells the user when it failed.
#pragma once

#include "app.h"

#include <QString>
#include <functional>

class QWidget;

namespace tc {

class ViewportWidget;

class DocumentExportUi {
  public:
    // Asks where to save: the suggested path (folder and file name) and the file type's filter
    // ("PDF document (*.pdf)"); returns the chosen path, or "" when the user cancelled.
    using ChooseSavePath = std::function<QString(const QString& suggestedPath, const QString& filter)>;

    // The dialogs and messages open over `window`; without `choose`, the platform's save dialog.
    DocumentExportUi(AppController& app, ViewportWidget& viewport, QWidget* window, ChooseSavePath choose = {});

    // The 3D view as it stands, at its pixel size, saved as a PNG ("export_screenshot").
    void exportScreenshot();
    // The build plan of the live design with the view's layer groups and colours, its views at
    // the 3D view's pixel size ("export_pdf" with the width and depth). The view is not touched.
    void exportBuildPlan();

  private:
    // The path the user chose for `fileName` in the last folder used; "" when cancelled.
    QString choosePath(const std::string& fileName, const QString& filter);
    void showFailure(const QString& what, const std::string& reason);

    AppController& app_;
    ViewportWidget& viewport_;
    QWidget* window_;
    ChooseSavePath choose_;
    QString folder_; // where the last file went: the next dialog opens there
};

} // namespace tc
