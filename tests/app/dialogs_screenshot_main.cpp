// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots of Add draw... and Paste draws..., filled as a player would fill them, over
// the example history (draws 1 and 2): kolomir_dialogs_screenshot ADD.png PASTE.png, on a
// display with a window manager (tools/screenshot.sh shows how).
#include "app/add_draw_dialog.h"
#include "app/paste_draws_dialog.h"
#include "app/window_font.h"
#include "files/history_scan.h"
#include "shell/draw_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolomir_dialogs_screenshot ADD.png PASTE.png\n");
        return 2;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();
    const kolomir::HistoryIndex history(
        kolomir::ScanHistory("1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n"));

    kolomir::AddDrawModel draw(history);
    kolomir::AddDrawDialog add(draw);
    const char* numbers[] = {"7", "1", "45", "20", "13", "9"};
    for (int i = 0; i < 6; ++i)
        add.findChild<QLineEdit*>(QStringLiteral("Edit_Number%1").arg(i + 1))->setText(numbers[i]);
    for (int i = 0; i < 6; ++i) {
        auto* box = add.findChild<QLineEdit*>(QStringLiteral("Edit_Number%1").arg(i + 1));
        emit box->textEdited(box->text());
    }

    kolomir::PasteDrawsModel paste(history);
    kolomir::PasteDrawsDialog pasted(paste);
    pasted.findChild<QPlainTextEdit*>(QStringLiteral("Edit_Pasted"))
        ->setPlainText(QStringLiteral("Тираж\tДата\tВыигрышные номера\n"
                                      "5\t14.12.2026\t4, 17, 22, 31, 38, 44\n"
                                      "4\t11.12.2026\t2, 9, 15, 27, 33, 40\n"
                                      "3\t07.12.2026\t6, 12, 19, 23, 35, 41\n"
                                      "2\t04.12.2026\t1, 2, 11, 25, 38, 45\n"
                                      "1\t30.11.2026\t3, 11, 25, 29, 38, 39\n"
                                      "0\t27.11.2026\t5, 8\n"));

    const auto grab = [](QWidget& window, const QString& path) {
        const QRect frame = window.frameGeometry();
        return window.screen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(path);
    };
    bool saved = true;
    // The timers give the display time to draw each dialog before it is read back.
    add.show();
    QTimer::singleShot(1500, &add, [&] {
        saved = grab(add, QString::fromLocal8Bit(argv[1]));
        add.hide();
        pasted.show();
        QTimer::singleShot(1500, &pasted, [&] {
            saved = saved && grab(pasted, QString::fromLocal8Bit(argv[2]));
            QApplication::quit();
        });
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
