/*
 * Saves the live design as PNG, PDF, glTF or DXF files and passes the design service's PDFs on to
 * a viewer or a save dialog. A local export asks choosePath for a destination, makes the file and
 * reports the outcome, with an empty error text meaning success. A cancelled dialog ends the
 * export without a message. The service's documents come back through the hooks set in the
 * constructor. The dialogs share folder_, so a folder chosen in one is where the next opens.
 */
#include "document-export-ui.h"
#include "elevation-dxf.h"

#include "export-file-names.h"
#include "file-replacement.h"
#include "framing-elevation.h"
#include "gltf-file.h"
#include "plan-values.h"
#include "screenshot-export.h"
#include "shed-pdf-export.h"
#include "viewport-widget.h"
#include "work-load.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace tc {

namespace {

// The wait cursor while a file is made on the interface thread.
class BusyCursor {
  public:
    // Qt keeps override cursors on an application-wide stack, so this push needs exactly one
    // matching pop. The destructor gives it however the scope is left, and a copy would pop twice.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// The hooks capture this, so the object has to stay where it was built while hosted_ lives.
// hosted_ is the last member declared and is therefore destroyed first, while the members its
// hooks use still exist. Without a service client it stays empty, which getBuildPlan and
// downloadMaterialsPdf take as nothing to do.
DocumentExportUi::DocumentExportUi(AppController& app, ViewportWidget& viewport, UserPrompts& prompts,
                                   ServiceAccess service, std::function<void(bool generating)> showGenerating,
                                   DocumentDesktop desktop)
    : app_(app), viewport_(viewport), prompts_(prompts), desktop_(std::move(desktop)) {
    if (!desktop_.openFile)
        desktop_.openFile = [](const QString& path) {
            // fromLocalFile keeps characters such as # in a path from being read as URL syntax.
            return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists()) folder_ = QDir::homePath();
    if (!service.client) return;
    hosted_.emplace(
        *service.client, std::move(service.baseAddress),
        HostedDocuments::Hooks{
            .track = [this](std::string_view event,
                            const Json& properties) { app_.track(event, properties); },
            .showGenerating = std::move(showGenerating),
            .openPdf = [this](const std::string& pdf,
                              const std::string& fileName) { return openReceivedPdf(pdf, fileName); },
            .chooseSavePath = [this](const std::string& fileName) -> std::optional<std::string> {
                const QString path = choosePath(fileName, "PDF document (*.pdf)");
                if (path.isEmpty()) return std::nullopt;
                return path.toStdString();
            },
            .writeFile =
                [this](const std::string& path, const std::string& bytes) {
                    std::string error = writeFileReplacing(path, bytes);
                    // Success is announced here; a failure is only returned, which leaves telling
                    // it to the caller.
                    if (error.empty()) announceSaved(QString::fromStdString(path));
                    return error;
                },
            .alert = [this](const std::string& message) { prompts_.alert(message); },
        });
}

QString DocumentExportUi::choosePath(const std::string& fileName, const QString& filter) {
    const QString path = QString::fromStdString(prompts_.saveFileName(
        QDir(folder_).filePath(QString::fromStdString(fileName)).toStdString(), filter.toStdString()));
    // Remembered once a path is chosen, before anything is written, so a save that then fails
    // still moves the next dialog. Choosing /home/u/plans/a.pdf makes it /home/u/plans; a
    // cancelled dialog leaves it alone.
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

void DocumentExportUi::exportModel() {
    const ShedConfig design = app_.currentConfig();
    const QString path = choosePath(modelFileName(design), "glTF binary (*.glb)");
    if (path.isEmpty()) return;
    const GlbBytes glb = writeGlb(sceneLayers(generateShed(design), design, app_.viewState()));
    std::string error = glb.error;
    // The write is skipped when making the model failed, so the chosen file is left untouched and
    // the first error is the one shown.
    if (error.empty()) error = writeFileReplacing(path.toStdString(), glb.bytes);
    finishSave(path, error, "The 3D model was not saved.");
}

bool DocumentExportUi::withinWorkBudget(const ShedConfig& design, const std::string& what) {
    const std::string refusal = workBudgetRefusal(design);
    if (refusal.empty()) return true;
    prompts_.notice(what + " was not made.\n\n" + refusal, {}, {});
    return false;
}

void DocumentExportUi::exportElevations() {
    const ShedConfig design = app_.currentConfig();
    // Checked before the dialog, so nobody picks a place for a drawing that will not be made.
    if (!withinWorkBudget(design, "The elevations drawing")) return;
    const QString path = choosePath(elevationsFileName(design), "DXF drawing (*.dxf)");
    if (path.isEmpty()) return;
    finishSave(path, writeElevationsDxf(framingElevations(design), path.toStdString()),
               "The elevations were not saved.");
}

void DocumentExportUi::exportLabels() {
    const ShedConfig design = app_.currentConfig();
    if (!withinWorkBudget(design, "The labels PDF")) return;
    const QString path = choosePath(labelsFileName(design), "PDF document (*.pdf)");
    if (path.isEmpty()) return;
    finishSave(path, exportLabelsPdf(design, path.toStdString()).error, "The labels PDF was not saved.");
}

std::string DocumentExportUi::openReceivedPdf(const std::string& pdf, const std::string& fileName) {
    // The viewer reads the file after this returns, so it stays; each plan gets a folder of its
    // own so an open viewer's file is never overwritten.
    // A fresh machine's temporary folder does not hold the parent yet: it is made first.
    const QString folder = QDir(QDir::tempPath()).filePath("tavish-corrow-plans");
    if (!QDir().mkpath(folder)) return "cannot make a temporary folder in " + QDir::tempPath().toStdString();
    QTemporaryDir planFolder(QDir(folder).filePath("XXXXXX"));
    if (!planFolder.isValid()) return "cannot make a temporary folder in " + folder.toStdString();
    // By default the destructor would delete the folder and the plan in it as this method returns.
    planFolder.setAutoRemove(false);
    const QString path = planFolder.filePath(QString::fromStdString(fileName));
    if (std::string error = writeFileReplacing(path.toStdString(), pdf); !error.empty()) return error;
    // The plan was made either way: without a viewer the user learns where it is.
    if (!desktop_.openFile(path)) offerUnopenedPlan(path, pdf);
    return {};
}

// The notice can be answered after this method has returned, so the callback holds its own copies
// of the path, name and bytes. Saving a copy writes those bytes and does not need the temporary
// file to be there still.
void DocumentExportUi::offerUnopenedPlan(const QString& path, const std::string& pdf) {
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    prompts_.notice(
        "The build plan was made, but no PDF viewer opened it. It is saved at\n" + path.toStdString(),
        {"Save a Copy...", "Open Folder"}, [this, path, pdf, fileName](std::size_t action) {
            // The action is an index into the labels above: 0 is "Save a Copy...", 1 is "Open
            // Folder".
            if (action == 1) return openFolderOf(path);
            const QString copy = choosePath(fileName, "PDF document (*.pdf)");
            if (copy.isEmpty()) return;
            finishSave(copy, writeFileReplacing(copy.toStdString(), pdf), "The build plan was not saved.");
        });
}

void DocumentExportUi::openFolderOf(const QString& path) {
    desktop_.openFile(QFileInfo(path).absolutePath());
}

void DocumentExportUi::getBuildPlan() {
    // hosted_ is tested first: without a service the request ends silently, with no budget notice.
    if (hosted_ && withinWorkBudget(app_.currentConfig(), "The build plan"))
        hosted_->getBuildPlan(app_.currentConfig());
}

void DocumentExportUi::downloadMaterialsPdf() {
    if (hosted_) hosted_->downloadPdf(app_.materials().members(), app_.currentConfig());
}

void DocumentExportUi::showFailure(const QString& what, const std::string& reason) {
    prompts_.alert((what + "\n\n" + QString::fromStdString(reason)).toStdString());
}

bool DocumentExportUi::finishSave(const QString& path, const std::string& error, const QString& failure) {
    if (!error.empty()) {
        showFailure(failure, error);
        return false;
    }
    announceSaved(path);
    return true;
}

void DocumentExportUi::announceSaved(const QString& path, const std::string& text) {
    const QFileInfo file(path);
    const std::string said = text.empty() ? "Saved " + file.fileName().toStdString() + " in " +
                                                file.absolutePath().toStdString() + "."
                                          : text;
    // One action is offered, so its index is ignored. The path is captured by value because the
    // notice may outlive the caller's string.
    prompts_.notice(said, {"Open Folder"}, [this, path](std::size_t) { openFolderOf(path); });
}

void DocumentExportUi::exportScreenshot() {
    // Taken before the dialog covers anything: the view as the user saw it when pressing.
    const QImage frame = viewport_.renderStill();
    const QString path = choosePath(screenshotFileName(app_.currentConfig()), "PNG image (*.png)");
    if (path.isEmpty()) return;
    if (!finishSave(path, saveScreenshotPng(frame, path.toStdString()), "The screenshot was not saved."))
        return;
    // Reached only once the file is written, so cancelled and failed screenshots are not counted.
    app_.track("export_screenshot", Json::object());
}

void DocumentExportUi::exportCompletePlan() {
    const ShedConfig design = app_.currentConfig();
    if (!withinWorkBudget(design, "The complete plan")) return;
    const QString path = choosePath(completePlanFileName(design), "PDF document (*.pdf)");
    if (path.isEmpty()) return;
    BuildPlanResult result;
    {
        // The inner scope puts the cursor back before an alert or a notice appears.
        BusyCursor busy;
        // The tc:: is needed: inside this method the bare name finds the member function, which
        // takes no arguments, and the call would not compile.
        result = tc::exportCompletePlan(design, viewport_.drawingSize(), path.toStdString());
    }
    if (!result.ok()) {
        showFailure("The complete plan was not saved.", result.error);
        return;
    }
    // A warning does not undo the save: it is told in the success notice. Without one, the empty
    // text makes announceSaved write its usual sentence.
    announceSaved(path, result.warning.empty() ? std::string()
                                               : "The complete plan was saved.\n\n" + result.warning);
}

void DocumentExportUi::exportBuildPlan() {
    const ShedConfig design = app_.currentConfig();
    if (!withinWorkBudget(design, "The build plan")) return;
    const QString path = choosePath(buildPlanFileName(design), "PDF document (*.pdf)");
    if (path.isEmpty()) return;
    BuildPlanResult result;
    {
        BusyCursor busy;
        result = exportShedPdf(design, app_.viewState(), viewport_.drawingSize(), path.toStdString());
    }
    if (!result.ok()) {
        showFailure("The build plan was not saved.", result.error);
        return;
    }
    announceSaved(path,
                  result.warning.empty() ? std::string() : "The build plan was saved.\n\n" + result.warning);
    // Read from the copy that was drawn and not from the live design, so the event describes the
    // saved plan: a 10 by 16 shed sends width 10 and depth 16.
    const PlanValues values = readPlanValues(design);
    app_.track("export_pdf", Json{{"width", values.width}, {"depth", values.depth}});
}

} // namespace tc
