// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the application, the main window (whose creation runs FormCreate), the
// hidden About dialog, then the event loop until the main window closes.
#include "app/program.h"
#include "app/start_folder.h"
#include "app/window_font.h"
#include "shell/texts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolomir"));
    QApplication::setApplicationVersion(QStringLiteral(KOLOMIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();
    kolomir::UseSystemLanguage();

    // A start from the desktop menu works in the player's data folder, one from a shell where
    // it was started.
    (void)kolomir::EnterStartFolder(QApplication::arguments());
    const kolomir::StartedProgram program(kolomir::DesktopSeams(),
                                          QApplication::applicationFilePath());
    program.form->show();
    return QApplication::exec();
}
