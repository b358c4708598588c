#include "document-export-ui.h"

#include "export-file-names.h"
#include "plan-values.h"
#include "screenshot-export.h"
#include "shed-pdf-export.h"
#include "viewport-widget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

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
                                   ChooseSavePath choose)
    : app_(app), viewport_(viewport), window_(window), choose_(std::move(choose)) {
    if (!choose_)
        choose_ = [window](const QString& suggestedPath, const QString& filter) {
            return platformSaveDialog(window, suggestedPath, filter);
        };
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists()) folder_ = QDir::homePath();
}

QString DocumentExportUi::choosePath(const std::string& fileName, const QString& filter) {
    const QString path = choose_(QDir(folder_).filePath(QString::fromStdString(fileName)), filter);
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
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
