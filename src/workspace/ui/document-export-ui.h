// The documents in the window: "Screenshot (PNG)" and "Export Build PDF" made here, and the design
// service's priced build plan ("Get Build Plan") and materials document. Files are saved where the
// user chooses in the platform's save dialog, under the name the program suggests, whole or not at
// all; a received build plan opens in the system's PDF viewer. Failures reach the user as messages.
#pragma once

#include "app.h"
#include "hosted-documents.h"
#include "service-access.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tc {

class ViewportWidget;

// What the documents ask of the desktop; each has the platform's own behaviour when left empty.
struct DocumentDesktop {
    // Where to save: the suggested path (folder and file name) and the file type's filter ("PDF
    // document (*.pdf)"); returns the chosen path, or "" when the user cancelled.
    std::function<QString(const QString& suggestedPath, const QString& filter)> chooseSavePath{};
    // Opens a file in the application the system has for it; false when none opened it.
    std::function<bool(const QString& path)> openFile{};
};

class DocumentExportUi {
  public:
    // The dialogs and messages open over `window`. `showGenerating` puts the floating build plan
    // button into its waiting state and back.
    DocumentExportUi(AppController& app, ViewportWidget& viewport, QWidget* window, ServiceAccess service,
                     std::function<void(bool generating)> showGenerating, DocumentDesktop desktop = {});

    // The 3D view as it stands, at its pixel size, saved as a PNG ("export_screenshot").
    void exportScreenshot();
    // The build plan of the live design with the view's layer groups and colours, its views at
    // the 3D view's pixel size ("export_pdf" with the width and depth). The view is not touched.
    void exportBuildPlan();
    // The complete plan of the live design (the build plan with every opening, priced materials,
    // cut list, cutting plan and framing drawings) made here without the design service, saved
    // where the user chooses.
    void exportCompletePlan();
    // The shed as the 3D view shows it (mode, groups, colours) saved as binary glTF.
    void exportModel();
    // Every wall's and gable's framing elevation, side by side in one DXF drawing.
    void exportElevations();
    // The design service's priced build plan of the live design, opened in the PDF viewer.
    void getBuildPlan();
    // The design service's materials document of the last rebuild, saved where the user chooses.
    void downloadMaterialsPdf();

  private:
    // The path the user chose for `fileName` in the last folder used; "" when cancelled.
    QString choosePath(const std::string& fileName, const QString& filter);
    // Writes a received document to a folder of its own under the system's temporary folder and
    // opens it; "" or why not.
    std::string openReceivedPdf(const std::string& pdf, const std::string& fileName);
    void showFailure(const QString& what, const std::string& reason);

    AppController& app_;
    ViewportWidget& viewport_;
    QWidget* window_;
    DocumentDesktop desktop_;
    QString folder_; // where the last file went: the next dialog opens there
    std::optional<HostedDocuments> hosted_;
};

} // namespace tc
