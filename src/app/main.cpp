// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the application, the main window (whose creation runs FormCreate), the
// hidden About dialog, then the event loop until the main window closes.
#include "app/program.h"
#include "app/start_folder.h"
#include "app/window_font.h"
#include "text/texts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <string_view>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolomir"));
    QApplication::setApplicationVersion(QStringLiteral(KOLOMIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();
    kolomir::UseSystemLanguage();
    // Qt's own words (the buttons of its boxes, its file dialog) in the language the program
    // speaks, and only in it: on a desktop in a language Kolomir does not speak, the whole
    // window stays English rather than half in one language and half in another.
    QTranslator qtWords;
    const std::string_view language = kolomir::LanguageCode(kolomir::CurrentLanguage());
    if (kolomir::CurrentLanguage() != kolomir::Language::English &&
        qtWords.load(QStringLiteral("qtbase_") +
                         QString::fromLatin1(language.data(), qsizetype(language.size())),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtWords);

    // A start from the desktop menu works in the player's data folder, one from a shell where
    // it was started.
    (void)kolomir::EnterStartFolder(QApplication::arguments());
    const kolomir::StartedProgram program(kolomir::DesktopSeams(),
                                          QApplication::applicationFilePath());
    program.form->show();
    return QApplication::exec();
}
