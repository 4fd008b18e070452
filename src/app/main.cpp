// Program start: the application, the main window (whose creation runs FormCreate), the
// hidden About dialog, then the event loop until the main window closes.
#include "app/program.h"
#include "app/window_font.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolomir"));
    QApplication::setApplicationVersion(QStringLiteral(KOLOMIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();

    const kolomir::StartedProgram program(kolomir::DesktopSeams(),
                                          QApplication::applicationFilePath());
    program.form->show();
    return QApplication::exec();
}
