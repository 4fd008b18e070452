// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the real window's report area shows: starts the window in the working folder,
// opens the bet list given as the argument through the file-chooser seam, clicks "Show" and
// writes the report area's text to standard output. Lets a test set the process's locale
// before the window starts, which an in-process test cannot.
#include "app/program.h"
#include "app/report_view.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolomir_window_report BETS.txt\n");
        return 2;
    }
    const QString bets = QString::fromLocal8Bit(argv[1]);
    kolomir::Seams seams = kolomir::DesktopSeams();
    seams.chooseFile = [bets](QFileDialog&) { return bets; };
    bool boxShown = false;
    seams.showError =
        seams.showWarning = [&boxShown](QWidget*, const QString& title, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
            boxShown = true;
        };
    const kolomir::StartedProgram program(seams, QApplication::applicationFilePath());
    program.form->findChild<QAction*>(QStringLiteral("Menu_Open"))->trigger();
    program.form->findChild<QPushButton*>(QStringLiteral("Button_Show"))->click();
    const kolomir::ReportArea& area =
        program.form->findChild<kolomir::ReportView*>(QStringLiteral("Memo1"))->Area();
    area.Report()->ForEachPiece(
        [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); });
    return boxShown ? 1 : 0;
}
