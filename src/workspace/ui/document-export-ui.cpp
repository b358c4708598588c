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

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace tc {

namespace {

// The platform's save dialog, adding the filter's extension when the user typed a name without one.
QString platformSaveDialog(QWidget* parent, const QString& suggestedPath, const QString& filter) {
    QFileDialog dialog(parent, parent ? parent->window()->windowTitle() : QString(), suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// The wait cursor while a file is made on the interface thread.
class BusyCursor {
  public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

DocumentExportUi::DocumentExportUi(AppController& app, ViewportWidget& viewport, QWidget* window,
                                   ServiceAccess service, std::function<void(bool generating)> showGenerating,
                                   DocumentDesktop desktop)
    : app_(app), viewport_(viewport), window_(window), desktop_(std::move(desktop)) {
    if (!desktop_.chooseSavePath)
        desktop_.chooseSavePath = [window](const QString& suggestedPath, const QString& filter) {
            return platformSaveDialog(window, suggestedPath, filter);
        };
    if (!desktop_.openFile)
        desktop_.openFile = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists()) folder_ = QDir::homePath();
    if (!service.client) return;
    hosted_.emplace(*service.client, std::move(service.baseAddress),
                    HostedDocuments::Hooks{
                        .track = [this](std::string_view event, const Json& properties) { app_.track(event, properties); },
                        .showGenerating = std::move(showGenerating),
                        .openPdf = [this](const std::string& pdf,
                                          const std::string& fileName) { return openReceivedPdf(pdf, fileName); },
                        .chooseSavePath = [this](const std::string& fileName) -> std::optional<std::string> {
                            const QString path = choosePath(fileName, "PDF document (*.pdf)");
                            if (path.isEmpty()) return std::nullopt;
                            return path.toStdString();
                        },
                        .writeFile = [](const std::string& path,
                                        const std::string& bytes) { return writeFileReplacing(path, bytes); },
                        .alert = [this](const std::string& message) {
                            QMessageBox::warning(window_, window_->window()->windowTitle(),
                                                 QString::fromStdString(message));
                        },
                    });
}

QString DocumentExportUi::choosePath(const std::string& fileName, const QString& filter) {
    const QString path = desktop_.chooseSavePath(QDir(folder_).filePath(QString::fromStdString(fileName)), filter);
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

void DocumentExportUi::exportModel() {
    const ShedConfig design = app_.currentConfig();
    const QString path = choosePath(modelFileName(design), "glTF binary (*.glb)");
    if (path.isEmpty()) return;
    const GlbBytes glb = writeGlb(sceneLayers(generateShed(design), design, app_.viewState()));
    std::string error = glb.error;
    if (error.empty()) error = writeFileReplacing(path.toStdString(), glb.bytes);
    if (!error.empty()) showFailure("The 3D model was not saved.", error);
}

void DocumentExportUi::exportElevations() {
    const ShedConfig design = app_.currentConfig();
    const QString path = choosePath(elevationsFileName(design), "DXF drawing (*.dxf)");
    if (path.isEmpty()) return;
    if (std::string error = writeElevationsDxf(framingElevations(design), path.toStdString()); !error.empty())
        showFailure("The elevations were not saved.", error);
}

std::string DocumentExportUi::openReceivedPdf(const std::string& pdf, const std::string& fileName) {
    // The viewer reads the file after this returns, so it stays; each plan gets a folder of its
    // own so an open viewer's file is never overwritten.
    const QString folder = QDir(QDir::tempPath()).filePath("tavish-corrow-plans");
    QTemporaryDir planFolder(QDir(folder).filePath("XXXXXX"));
    if (!QDir().mkpath(folder) || !planFolder.isValid())
        return "cannot make a temporary folder in " + QDir::tempPath().toStdString();
    planFolder.setAutoRemove(false);
    const QString path = planFolder.filePath(QString::fromStdString(fileName));
    if (std::string error = writeFileReplacing(path.toStdString(), pdf); !error.empty()) return error;
    if (!desktop_.openFile(path)) return "no PDF viewer opened it; the plan is saved at " + path.toStdString();
    return {};
}

void DocumentExportUi::getBuildPlan() {
    if (hosted_) hosted_->getBuildPlan(app_.currentConfig());
}

void DocumentExportUi::downloadMaterialsPdf() {
    if (hosted_) hosted_->downloadPdf(app_.materials().members(), app_.currentConfig());
}

void DocumentExportUi::showFailure(const QString& what, const std::string& reason) {
    QMessageBox::warning(window_, window_->window()->windowTitle(),
                         what + "\n\n" + QString::fromStdString(reason));
}

void DocumentExportUi::exportScreenshot() {
    // Taken before the dialog covers anything: the view as the user saw it when pressing.
    const QImage frame = viewport_.renderStill();
    const QString path = choosePath(screenshotFileName(app_.currentConfig()), "PNG image (*.png)");
    if (path.isEmpty()) return;
    if (std::string error = saveScreenshotPng(frame, path.toStdString()); !error.empty()) {
        showFailure("The screenshot was not saved.", error);
        return;
    }
    app_.track("export_screenshot", Json::object());
}

void DocumentExportUi::exportCompletePlan() {
    const ShedConfig design = app_.currentConfig();
    const QString path = choosePath(completePlanFileName(design), "PDF document (*.pdf)");
    if (path.isEmpty()) return;
    BuildPlanResult result;
    {
        BusyCursor busy;
        result = tc::exportCompletePlan(design, viewport_.drawingSize(), path.toStdString());
    }
    if (!result.ok()) {
        showFailure("The complete plan was not saved.", result.error);
        return;
    }
    if (!result.warning.empty())
        QMessageBox::information(window_, window_->window()->windowTitle(),
                                 "The complete plan was saved.\n\n" + QString::fromStdString(result.warning));
}

void DocumentExportUi::exportBuildPlan() {
    const ShedConfig design = app_.currentConfig();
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
    if (!result.warning.empty())
        QMessageBox::information(window_, window_->window()->windowTitle(),
                                 "The build plan was saved.\n\n" + QString::fromStdString(result.warning));
    const PlanValues values = readPlanValues(design);
    app_.track("export_pdf", Json{{"width", values.width}, {"depth", values.depth}});
}

} // namespace tc
