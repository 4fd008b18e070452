// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seams.h"

#include "shell/window_placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QUrl>

namespace kolomir {

namespace {

// Gives the windows their real dialogs: DesktopSeams fills each callback with a Qt call, and the
// message boxes among them go through ShowBox, which widens the box for its caption, blocks until
// it is answered and returns the button pressed. The shell settings keep their defaults.
int ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, title, text, buttons, parent);
    // "File not found." would leave "Kolomir v1.1.0.0" as "Kolo...": a spacer keeps room for
    // the caption.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int captionWidth = CaptionRoom(metrics.horizontalAdvance(title),
                                         box.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The spacer takes a new last row across all columns and sets only a least width. With another
    // kind of layout the box is shown without it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

} // namespace

Seams DesktopSeams() {
    Seams seams;
    seams.showError = [](QWidget* parent, const QString& title, const QString& text) {
        ShowBox(parent, QMessageBox::Critical, title, text);
    };
    seams.showWarning = [](QWidget* parent, const QString& title, const QString& text) {
        ShowBox(parent, QMessageBox::Warning, title, text);
    };
    seams.chooseFile = [](QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // value(0) gives an empty text for an empty list, the same answer as a cancel.
        return dialog.selectedFiles().value(0);
    };
    seams.chooseSaveFile = seams.chooseFile;
    seams.ask = [](QWidget* parent, const QString& title, const QString& text) {
        // Escape counts as No, so only a pressed Yes gives true.
        return ShowBox(parent, QMessageBox::Question, title, text,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // A missing browser is no error for the user: the address simply does not open.
    seams.openUrl = [](const QUrl& url) { static_cast<void>(QDesktopServices::openUrl(url)); };
    return seams;
}

} // namespace kolomir
