/*
 * Shows messages and questions over a window and hands the user's reply back to the caller. Alerts
 * and notices open without waiting, so a notice's reply arrives later through a callback. The
 * confirmation, text and file name prompts instead run their own event loop and return the reply
 * directly, so other events can be handled before they return.
 */
#include "window-prompts.h"

#include "widgets/confirm-dialog.h"
#include "widgets/theme.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tc {

namespace {

// A box that closes itself and lets the program go on behind it.
QMessageBox* openBox(QWidget* window, QMessageBox::Icon icon, const std::string& text) {
    auto* box = new QMessageBox(icon, window->window()->windowTitle(), qs(text), QMessageBox::Ok, window);
    // The callers return while the box is still open, so it has to delete itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void WindowPrompts::alert(const std::string& text) {
    openBox(window_, QMessageBox::Warning, text)->open();
}

void WindowPrompts::notice(const std::string& text, const std::vector<std::string>& actions,
                           std::function<void(std::size_t)> chosen) {
    QMessageBox* box = openBox(window_, QMessageBox::Information, text);
    std::vector<QAbstractButton*> buttons;
    for (const std::string& action : actions)
        buttons.push_back(box->addButton(qs(action), QMessageBox::ActionRole));
    // The lambda holds copies because it runs after this method has returned. With two actions,
    // pressing the second calls chosen(1); OK is not in the list, so it calls nothing. Using
    // answers_ as context drops the connection when that object is destroyed.
    QObject::connect(box, &QMessageBox::buttonClicked, &answers_,
                     [buttons, chosen = std::move(chosen)](QAbstractButton* pressed) {
                         for (std::size_t i = 0; i < buttons.size(); ++i)
                             if (buttons[i] == pressed && chosen) chosen(i);
                     });
    box->open();
}

// Closing the box with Escape counts as Cancel and gives false.
bool WindowPrompts::confirm(const std::string& text) {
    return QMessageBox::question(window_, window_->window()->windowTitle(), qs(text),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<std::string> WindowPrompts::askText(const std::string& prompt, const std::string& initial) {
    bool accepted = false;
    const QString answer = QInputDialog::getText(window_, window_->window()->windowTitle(), qs(prompt),
                                                 QLineEdit::Normal, qs(initial), &accepted);
    // Keeps a cancelled prompt distinct from an accepted empty text.
    if (!accepted) return std::nullopt;
    return answer.toStdString();
}

std::string WindowPrompts::saveFileName(const std::string& suggestedPath, const std::string& filter) {
    // The filter's extension is added when the user typed a name without one.
    QFileDialog dialog(window_, window_->window()->windowTitle(), qs(suggestedPath), qs(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix comes from the suggested path: with "plan.txt", typing "house" yields
    // "house.txt".
    dialog.setDefaultSuffix(QFileInfo(qs(suggestedPath)).suffix());
    dialog.selectFile(qs(suggestedPath));
    // An empty result means that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

void WindowPrompts::question(const std::string& title, const std::string& body,
                             const std::string& confirmLabel, const std::string& cancelLabel,
                             std::function<void(bool)> answer) {
    overlay_->ask(qs(title), qs(body), qs(confirmLabel), qs(cancelLabel), std::move(answer));
}

} // namespace tc
