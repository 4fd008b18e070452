#include "app/window_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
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
    // The layout was drawn for a narrow font; these keep every caption inside its box when
    // "MS Sans Serif" is missing.
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                            QStringLiteral("Sans Serif")};
    // The look-alike is a bitmap font with a single size, the 8-point face; asked for larger
    // text it would still give that size, so larger text takes a scalable family.
    if (points == 8 || QFontDatabase::isScalable(kFamily))
        families.prepend(kFamily);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

bool CanEmbolden(const QFont& font) {
    const QFontInfo used(font);
    return QFontDatabase::isScalable(used.family(), used.styleName()) ||
           QFontDatabase::styles(used.family()).contains(QStringLiteral("Bold"));
}

} // namespace kolomir
