#include "app/window_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace kolomir {

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

} // namespace

void LoadWindowFont() {
    if (QFontDatabase::families().contains(kFamily))
        return;
    const QString lookAlike = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (QFile::exists(lookAlike))
        QFontDatabase::addApplicationFont(lookAlike);
}

QFont WindowFont(int points, bool bold) {
    QFont font;
    // The layout was drawn for a narrow font; these keep every caption inside its box when
    // the first is missing.
    font.setFamilies({kFamily, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace kolomir
