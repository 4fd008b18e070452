// Takes the README's screenshot: starts the real window in the working directory, opens the
// bet list given as the first argument through the file-chooser seam, clicks "Show", and
// saves what the display shows of the window to the PNG file given as the second argument.
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/window_font.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolomir_screenshot BETS.txt OUT.png\n");
        return 2;
    }
    const QString bets = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();

    const auto model = std::make_unique<kolomir::Model>();
    kolomir::Seams seams = kolomir::DesktopSeams();
    seams.chooseFile = [bets](QFileDialog&) { return bets; };
    kolomir::TForm1 Form1(*model, seams, QApplication::applicationFilePath());
    Form1.SetAboutForm(new kolomir::TAboutForm(seams.openUrl, &Form1));
    Form1.show();
    Form1.Menu_OpenClick();
    Form1.findChild<QPushButton*>(QStringLiteral("Button_Show"))->click();

    int status = 1;
    QTimer::singleShot(1500, &Form1, [&] {
        const QRect frame = Form1.frameGeometry();
        const QPixmap shot =
            Form1.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        status = shot.save(out) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
