// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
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

double ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 1.0;
    // Qt turns a 192-dpi desktop into a device pixel ratio of 2; with its scaling turned off,
    // the same desktop shows as a logical 192 dpi instead.
    return screen->devicePixelRatio() * screen->logicalDotsPerInchY() / 96.0;
}

QFont WindowFont(int points, bool bold) {
    return WindowFontAtScale(points, bold, ScreenScale());
}

QFont WindowFontAtScale(int points, bool bold, double scale) {
    // The layout was drawn for a narrow font; these keep every caption inside its box when
    // "MS Sans Serif" is missing.
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                            QStringLiteral("Sans Serif")};
    // The look-alike is a bitmap font with a single size, the 8-point face at 96 dpi; asked for
    // larger text, or for any text on a scaled screen, it would still give its 11-pixel glyphs,
    // spread over the larger space. There a scalable family takes its place.
    const bool bitmapFits = points == 8 && qFuzzyCompare(scale, 1.0);
    if (bitmapFits || QFontDatabase::isScalable(kFamily))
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
