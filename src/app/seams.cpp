#include "app/seams.h"

#include "shell/error_box_text.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kolomir {

Seams DesktopSeams() {
    Seams seams;
    seams.showError = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
    seams.showWarning = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    };
    seams.chooseFile = [](QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.selectedFiles().value(0);
    };
    // A missing browser is no error for the user: the address simply does not open.
    seams.openUrl = [](const QUrl& url) { static_cast<void>(QDesktopServices::openUrl(url)); };
    return seams;
}

QString ErrorBoxText(const QString& message) {
    return QString::fromStdString(ErrorBoxText(message.toStdString()));
}

} // namespace kolomir
