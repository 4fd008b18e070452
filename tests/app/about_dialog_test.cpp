// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/urls.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace kolomir;
using namespace kolomir::test;

namespace {

/// Runs `whileShown` once the About dialog is on screen, then closes it with "Закрыть".
void WhenAboutShows(
    TAboutForm* about, std::function<void()> whileShown = [] {}) {
    // A zero-delay timer fires only when an event loop runs, so this must be called before exec(),
    // which blocks its caller; the lambda then runs inside the dialog's own loop. With `about` as
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, about, [about, whileShown] {
        if (!QTest::qWaitForWindowExposed(about))
            qFatal("the About dialog did not show");
        whileShown();
        // This click is what ends the dialog's loop: without it exec() in the calling test would
        // not return.
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Button_Close")),
                          Qt::LeftButton);
    });
}

} // namespace

// Drives the About dialog from inside its own modal loop. A test first queues its steps with
// WhenAboutShows, then opens the dialog by exec() or by the menu action; that call returns after
// the queued click on the button, and the values noted meanwhile are compared afterwards.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void closesWithOk() {
        Started window(std::nullopt);
        QVERIFY(!window.program.about->isVisible());
        WhenAboutShows(window.program.about);
        QCOMPARE(window.program.about->exec(), int(QDialog::Accepted));
        QVERIFY(!window.program.about->isVisible());

        // "About..." shows the same dialog, modally, and ignores the result.
        bool modal = false;
        // `modal` is filled in while trigger() is still running. If the action opened the dialog
        // without waiting for it, the check below would run before the timer and find false.
        WhenAboutShows(window.program.about,
                       [&] { modal = QApplication::activeModalWidget() == window.program.about; });
        window.program.form->findChild<QAction*>(QStringLiteral("Menu_About"))->trigger();
        QVERIFY(modal);
        // One child after the menu command means that it reused the existing dialog instead of
        // making a second one.
        QCOMPARE(window.program.form->findChildren<TAboutForm*>().size(), 1);
    }

    void looksAsDrawn() {
        Started window(std::nullopt);
        TAboutForm* about = window.program.about;
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(about->size(), QSize(427, 296));
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        auto* close = about->findChild<QPushButton*>(QStringLiteral("Button_Close"));
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QCOMPARE(close->geometry(), QRect(8, 232, 75, 25));
        auto* picture = about->findChild<QLabel*>(QStringLiteral("Image1"));
        QCOMPARE(picture->geometry(), QRect(8, 8, 137, 209));
        // 150 × 230 shrunk into 137 × 209 with its proportions kept.
        QCOMPARE(picture->pixmap().size(), QSize(136, 209));
        for (int i = 1; i <= 6; ++i) {
            auto* line = about->findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            QVERIFY(line != nullptr);
            QVERIFY(!line->text().isEmpty());
            QCOMPARE(line->x(), 168);
            // QRect::right() is x + width - 1, so a label at 168 in a dialog 427 wide may be at
            // most 259 wide: 168 + 259 - 1 = 426.
            QVERIFY2(line->geometry().right() < about->width(), qPrintable(line->text()));
        }
        auto* link = about->findChild<QLabel*>(QStringLiteral("Label4"));
        QCOMPARE(link->text(), QString::fromUtf8(Url_Author));
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    void eachLinkOpensItsAddress_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("address");
        QTest::newRow("banner") << "Image_Banner" << QString::fromUtf8(Url_Banner);
        QTest::newRow("Forum") << "Menu_Forum" << QString::fromUtf8(Url_Forum);
        QTest::newRow("About link line") << "Label4" << QString::fromUtf8(Url_Author);
    }

    void eachLinkOpensItsAddress() {
        QFETCH(QString, where);
        QFETCH(QString, address);
        Started window(std::nullopt);
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        // `where` is tried as an action of the main window first. "Menu_Forum" is found here; the
        // other two rows name widgets, so they get a null action and fall through to a mouse
        // click.
        if (auto* action = window.program.form->findChild<QAction*>(where)) {
            action->trigger();
        } else if (where == QLatin1String("Label4")) {
            // The link can only be clicked while exec() runs. `stillOpen` is read before
            // WhenAboutShows presses the close button, so it shows that following the link did not
            // close the dialog.
            bool stillOpen = false;
            WhenAboutShows(window.program.about, [&] {
                QTest::mouseClick(window.program.about->findChild<QWidget*>(where), Qt::LeftButton);
                stillOpen = window.program.about->isVisible();
            });
            window.program.about->exec();
            QVERIFY(stillOpen);
        } else {
            QTest::mouseClick(window.program.form->findChild<QWidget*>(where), Qt::LeftButton);
        }
        // Exactly one address: a click handled twice fails here, and so does an empty list, before
        // the index below is used.
        QCOMPARE(window.recorder.opened.size(), 1u);
        QCOMPARE(window.recorder.opened[0], QUrl(address));
        QVERIFY(window.recorder.warnings.empty());
    }

    void comesBackWhereItWasClosed() {
        Started window(std::nullopt);
        TAboutForm* about = window.program.about;
        QPoint first;
        const QPoint moved(123, 77);
        WhenAboutShows(about, [&] {
            first = about->pos();
            // As a drag by the user does: through the window system, not QWidget::move.
            about->windowHandle()->setFramePosition(moved);
            // The move is reported through events, so this keeps them running until the position
            // matches. A failure leaves only this lambda, and the dialog is still closed
            // afterwards.
            QTRY_COMPARE(about->pos(), moved);
        });
        about->exec();
        QPoint second;
        WhenAboutShows(about, [&] { second = about->pos(); });
        about->exec();
        QCOMPARE(second, moved);
        // First centred, its frame counted.
        const QRect desktop = about->screen()->availableGeometry();
        // pos() is the corner of the frame, so it is paired with the frame's size, not the client
        // area's. The tolerance allows for rounding: an offset of (1, 1) passes, (2, 1) does not.
        const QPoint off = QRect(first, about->frameGeometry().size()).center() - desktop.center();
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
