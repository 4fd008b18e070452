// Program start: the application, the main window (whose creation runs FormCreate), the
// hidden About dialog, then the event loop until the main window closes.
#include "app/start_folder.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/window_font.h"
#include "model/model.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolomir"));
    QApplication::setApplicationVersion(QStringLiteral(KOLOMIR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    kolomir::LoadWindowFont();

    const auto model = std::make_unique<kolomir::Model>();
    const kolomir::Seams seams = kolomir::DesktopSeams();
    const kolomir::StartFolder start = kolomir::EnterStartFolder(QApplication::arguments());
    const auto starting = std::make_shared<bool>(true);
    kolomir::TForm1 Form1(*model, kolomir::NameHistoryWhileStarting(seams, start, starting),
                          QApplication::applicationFilePath());
    *starting = false;
    auto* AboutForm = new kolomir::TAboutForm(seams.openUrl, &Form1);
    Form1.SetAboutForm(AboutForm);

    Form1.show();
    return QApplication::exec();
}
