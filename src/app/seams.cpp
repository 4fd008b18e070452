#include "app/seams.h"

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
    seams.chooseSaveFile = seams.chooseFile;
    seams.ask = [](QWidget* parent, const QString& title, const QString& text) {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    // A missing browser is no error for the user: the address simply does not open.
    seams.openUrl = [](const QUrl& url) { static_cast<void>(QDesktopServices::openUrl(url)); };
    return seams;
}

QString ErrorBoxText(const QString& message) {
    // A number of a million digits would make a box wider than any screen, with its OK button
    // out of reach; both ends of it are what the player needs to find it in his file.
    constexpr qsizetype kKept = 60;
    QString text = message.size() > 2 * kKept + 1
                       ? message.left(kKept) + QChar(0x2026) + message.right(kKept)
                       : message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

} // namespace kolomir
