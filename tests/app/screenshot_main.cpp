// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshot: starts the real window in the working directory, opens the
// bet list given as the first argument through the file-chooser seam, clicks "Show", and
// saves what the display shows of the window to the PNG file given as the second argument;
// with a third argument, it then shows the About dialog and saves it there too. KOLOMIR_VIEW
// ("bets" or "numbers") picks that view's tab first, and KOLOMIR_SIZE ("900x700") resizes the
// window to show it larger.
#include "app/program.h"
#include "app/window_font.h"

#include "app/report_view.h"
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: kolomir_screenshot BETS.txt OUT.png [ABOUT.png]\n");
        return 2;
    }
    const QString bets = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();

    kolomir::Seams seams = kolomir::DesktopSeams();
    seams.chooseFile = [bets](QFileDialog&) { return bets; };
    // A box would wait for a click that never comes; say what it said and fail instead.
    bool boxShown = false;
    seams.showError =
        seams.showWarning = [&boxShown](QWidget*, const QString& title, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
            boxShown = true;
        };
    const kolomir::StartedProgram program(seams, QApplication::applicationFilePath());
    kolomir::TForm1& Form1 = *program.form;
    kolomir::TAboutForm* AboutForm = program.about;
    Form1.show();
    Form1.findChild<QAction*>(QStringLiteral("Menu_Open"))->trigger();
    Form1.findChild<QPushButton*>(QStringLiteral("Button_Show"))->click();
    const kolomir::ReportStore& report =
        *Form1.findChild<kolomir::ReportView*>(QStringLiteral("Memo1"))->Area().Report();
    if (boxShown || report.Bytes(0, report.Size()).find("Kols[]") == std::string::npos) {
        std::fprintf(stderr, "the run did not produce a report\n");
        return 1;
    }

    const QString view = qEnvironmentVariable("KOLOMIR_VIEW");
    if (!view.isEmpty())
        Form1.findChild<QTabBar*>(QStringLiteral("Tabs_Views"))
            ->setCurrentIndex(view == QLatin1String("bets") ? 1 : 2);
    const QStringList size = qEnvironmentVariable("KOLOMIR_SIZE").split(QLatin1Char('x'));
    if (size.size() == 2)
        Form1.resize(size[0].toInt(), size[1].toInt());

    const auto grab = [](QWidget& window, const QString& path) {
        const QRect frame = window.frameGeometry();
        return window.screen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(path);
    };
    bool saved = false;
    // The timers give the display time to draw the window before it is read back.
    QTimer::singleShot(1500, &Form1, [&] {
        saved = grab(Form1, out);
        if (argc == 3) {
            QApplication::quit();
            return;
        }
        QTimer::singleShot(1500, AboutForm, [&] {
            saved = saved && grab(*AboutForm, QString::fromLocal8Bit(argv[3]));
            AboutForm->done(QDialog::Accepted);
            QApplication::quit();
        });
        Form1.findChild<QAction*>(QStringLiteral("Menu_About"))->trigger();
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
