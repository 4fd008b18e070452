// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the real window's report area shows: starts the window in the working folder,
// opens the bet list given as the argument through the file-chooser seam, clicks "Show" and
// writes the report area's text to standard output. Lets a test set the process's locale
// before the window starts, which an in-process test cannot.
#include "app/unit1.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolomir_window_report BETS.txt\n");
        return 2;
    }
    const QString bets = QString::fromLocal8Bit(argv[1]);
    const auto model = std::make_unique<kolomir::Model>();
    kolomir::Seams seams = kolomir::DesktopSeams();
    seams.chooseFile = [bets](QFileDialog&) { return bets; };
    bool boxShown = false;
    seams.showError =
        seams.showWarning = [&boxShown](QWidget*, const QString& title, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
            boxShown = true;
        };
    kolomir::TForm1 Form1(*model, seams, QApplication::applicationFilePath());
    Form1.Menu_OpenClick();
    Form1.findChild<QPushButton*>(QStringLiteral("Button_Show"))->click();
    const QByteArray report =
        Form1.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().toUtf8();
    std::fwrite(report.data(), 1, std::size_t(report.size()), stdout);
    std::fputc('\n', stdout);
    return boxShown ? 1 : 0;
}
