// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_font.h"
#include "window_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace kolomir;
using namespace kolomir::test;

namespace {

bool Scalable(const QFont& font) {
    const QFontInfo used(font);
    return QFontDatabase::isScalable(used.family(), used.styleName());
}

QString Describe(const QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1: %2,%3 %4x%5 on %6x%7")
        .arg(window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

bool BitmapFaceInstalled() {
    return QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")) &&
           !QFontDatabase::isScalable(QStringLiteral("MS Sans Serif"));
}

} // namespace

// The windows' text on a plain and on a scaled screen. CTest runs this twice: as it is, and
// with QT_SCALE_FACTOR=2, which is what a 192-dpi desktop gives.
class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadWindowFont(); }

    void theBitmapFaceOnlyWhereItsGlyphsFit_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("bitmap");
        QTest::newRow("8 pt at 96 dpi") << 8 << 1.0 << true;
        QTest::newRow("8 pt at 192 dpi") << 8 << 2.0 << false;
        QTest::newRow("8 pt at 144 dpi") << 8 << 1.5 << false;
        QTest::newRow("14 pt at 96 dpi") << 14 << 1.0 << false;
    }

    void theBitmapFaceOnlyWhereItsGlyphsFit() {
        QFETCH(int, points);
        QFETCH(double, scale);
        QFETCH(bool, bitmap);
        if (!BitmapFaceInstalled())
            QSKIP("no bitmap \"MS Sans Serif\" here (fonts-wine)");
        for (const bool bold : {false, true}) {
            const QFont font = WindowFontAtScale(points, bold, scale);
            QCOMPARE(font.families().first() == QLatin1String("MS Sans Serif"), bitmap);
            QCOMPARE(Scalable(font), !bitmap);
            QCOMPARE(font.pointSize(), points);
            QCOMPARE(font.bold(), bold);
        }
    }

    void theWindowsTextSuitsTheScreen() {
        Started window;
        const bool scaled = !qFuzzyCompare(ScreenScale(), 1.0);
        for (const char* name : {"Memo1", "Button_Show", "Check_Shablon"}) {
            const QFont font = Find<QWidget>(window.program, name)->font();
            if (scaled)
                QVERIFY2(Scalable(font), name);
            else if (BitmapFaceInstalled())
                QVERIFY2(!Scalable(font), name);
            QCOMPARE(font.pointSize(), 8);
        }
        QVERIFY(Find<QPushButton>(window.program, "Button_Show")->font().bold());
    }

    // The offscreen screen is 800 x 600: at a scale of 2, 400 x 300 of the window's pixels,
    // smaller than either window. Each is then cut to the work area, its title bar on it.
    void theWindowsAreOnTheScreen() {
        Started window;
        QWidget& form = *window.program.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = form.screen()->availableGeometry();
        // The frame may come a moment after the window.
        QTRY_VERIFY2(area.contains(form.frameGeometry()), qPrintable(Describe(form, area)));
        if (area.height() >= kMainWindow.outerHeight + 50)
            QCOMPARE(form.size(), QSize(kMainWindow.outerWidth, kMainWindow.outerHeight));

        TAboutForm& about = *window.program.about;
        bool onScreen = false;
        QTimer::singleShot(0, &about, [&] {
            onScreen = QTest::qWaitFor([&] { return area.contains(about.frameGeometry()); });
            about.done(QDialog::Accepted);
        });
        about.exec();
        QVERIFY2(onScreen, qPrintable(Describe(about, area)));
    }

    // Drawn from pixels of the screen's own, not blown up from the picture's.
    void thePicturesAreSharp() {
        Started window;
        const qreal ratio = ScreenScale();
        for (const QLabel* picture :
             {Find<QLabel>(window.program, "Image_Banner"),
              window.program.about->findChild<QLabel*>(QStringLiteral("Image1"))}) {
            QVERIFY(picture != nullptr);
            const QPixmap pixmap = picture->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            // Fitted to its frame, in the window's pixels.
            const QSize fitted = (QSizeF(pixmap.size()) / ratio).toSize();
            QVERIFY2(fitted.width() == picture->width() || fitted.height() == picture->height(),
                     qPrintable(picture->objectName()));
        }
    }
};

QTEST_MAIN(ScreenScaleTest)
#include "screen_scale_test.moc"
