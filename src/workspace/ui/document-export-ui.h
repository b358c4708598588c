// The documents in the window: "Screenshot (PNG)" and "Export Build PDF" made here, and the design
// service's priced build plan ("Get Build Plan") and materials document. Files are saved where the
// user chooses in the platform's save dialog, under the name the program suggests, whole or not at
// all; a received build plan opens in the system's PDF viewer. Each save ends in a notice naming the
// file, with a way to open its folder, or in an alert saying why not.
#pragma once

#include "app.h"
#include "hosted-documents.h"
#include "service-access.h"
#include "user-prompts.h"

#include <QString>
#include <functional>
#include <optional>

namespace tc {

class ViewportWidget;

// What the documents ask of the desktop; each has the platform's own behaviour when left empty.
struct DocumentDesktop {
    // Opens a file or a folder in the application the system has for it; false when none opened it.
    std::function<bool(const QString& path)> openFile{};
};

class DocumentExportUi {
  public:
    // The save dialogs and messages go through `prompts`. `showGenerating` puts the floating build plan
    // button into its waiting state and back.
    DocumentExportUi(AppController& app, ViewportWidget& viewport, UserPrompts& prompts,
                     ServiceAccess service, std::function<void(bool generating)> showGenerating,
                     DocumentDesktop desktop = {});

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
    // The labels of the live design's cut list, a sticker per piece, saved where the user chooses.
    void exportLabels();
    // The design service's priced build plan of the live design, opened in the PDF viewer.
    void getBuildPlan();
    // The design service's materials document of the last rebuild, saved where the user chooses.
    void downloadMaterialsPdf();
    // Whether the design is within the work budget, checked before any product of it is made; when
    // it is not, a notice the program goes on behind says "{what} was not made." and which limit
    // the design passes.
    bool withinWorkBudget(const ShedConfig& design, const std::string& what);

  private:
    // The path the user chose for `fileName` in the last folder used; "" when cancelled.
    QString choosePath(const std::string& fileName, const QString& filter);
    // Writes a received document to a folder of its own under the system's temporary folder and
    // opens it; "" or why not. A plan no viewer opened is offered to the user where it lies.
    std::string openReceivedPdf(const std::string& pdf, const std::string& fileName);
    // Tells where the plan at `path` lies; offers to save a copy elsewhere or to open its folder.
    void offerUnopenedPlan(const QString& path, const std::string& pdf);
    void openFolderOf(const QString& path);
    void showFailure(const QString& what, const std::string& reason);
    // A file written to `path` or not: tells which, the failure as `failure` and the reason; true
    // when it was saved.
    bool finishSave(const QString& path, const std::string& error, const QString& failure);
    // The notice that the file at `path` was saved, as `text` or else "Saved {name} in {folder}.",
    // offering to open its folder.
    void announceSaved(const QString& path, const std::string& text = {});

    AppController& app_;
    ViewportWidget& viewport_;
    UserPrompts& prompts_;
    DocumentDesktop desktop_;
    QString folder_; // where the last file went: the next dialog opens there
    std::optional<HostedDocuments> hosted_;
};

} // namespace tc
