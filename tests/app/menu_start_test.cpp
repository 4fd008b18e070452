// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start from the desktop menu: the command line of the installed desktop entry, in a home
// folder that holds no history, must end in a box that names where "6x45.txt" belongs, and the
// history put there must load at the next start.
#include "app/program.h"
#include "app/start_folder.h"
#include "platform/data_folder.h"
#include "support/test_paths.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace kolomir;
using namespace kolomir::test;

namespace {

// The arguments after the program's name in the desktop entry's Exec line.
QStringList DesktopEntryArguments() {
    QFile entry(QString::fromUtf8(kolomir::test::kDesktopEntry));
    if (!entry.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", kolomir::test::kDesktopEntry);
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("Exec=")) {
            QStringList words = QString::fromUtf8(line.mid(5)).split(QLatin1Char(' '));
            if (words.value(0) != QLatin1String("kolomir"))
                qFatal("the desktop entry starts %s", qPrintable(words.value(0)));
            words.removeFirst();
            return words;
        }
    }
    qFatal("the desktop entry has no Exec line");
}

// The program's start-up as main() runs it, over recording seams.
struct MenuStarted {
    MenuStarted(Recorder& recorder, const QStringList& arguments)
        : start(EnterStartFolder(arguments)),
          program(recorder.MakeSeams(), QString::fromUtf8(kolomir::test::kProgram)),
          model(program.model) {}
    void OpenList(Recorder& recorder, const QString& path) const {
        recorder.choices << path;
        program.form->findChild<QAction*>(QStringLiteral("Menu_Open"))->trigger();
    }
    QtStartFolder start;
    StartedProgram program;
    const std::unique_ptr<Model>& model;
};

} // namespace

class MenuStartTest : public QObject {
    Q_OBJECT

private slots:
    void fromTheMenu_data() {
        QTest::addColumn<bool>("xdgDataHomeSet");
        QTest::newRow("XDG_DATA_HOME set") << true;
        QTest::newRow("XDG_DATA_HOME unset") << false;
    }

    void fromTheMenu() {
        QFETCH(bool, xdgDataHomeSet);
        const WorkFolder home; // the menu starts programs in the home folder
        const QString homePath = QDir::currentPath();
        qputenv("HOME", homePath.toUtf8());
        const QString data =
            homePath + (xdgDataHomeSet ? QStringLiteral("/data") : QStringLiteral("/.local/share"));
        if (xdgDataHomeSet)
            qputenv("XDG_DATA_HOME", data.toUtf8());
        else
            qunsetenv("XDG_DATA_HOME");
        const QString folder = data + QStringLiteral("/kolomir");
        const QString history = folder + QStringLiteral("/6x45.txt");

        {
            Recorder recorder;
            MenuStarted program(recorder, DesktopEntryArguments());
            QCOMPARE(program.start.historyPath, history);
            QCOMPARE(QDir::currentPath(), folder);
            QCOMPARE(recorder.questions.size(), std::size_t(1));
            const QString& box = recorder.questions[0].text;
            QVERIFY2(box.startsWith(QStringLiteral("File not found.\n") + history +
                                    QStringLiteral("\n\nThis is the draw history")),
                     qPrintable(box));
            QCOMPARE(program.model->DrawCount, 0);

            // Later boxes name the player's own picks.
            program.OpenList(recorder, folder + QStringLiteral("/bets.txt"));
            QCOMPARE(recorder.errors.size(), std::size_t(1));
            QCOMPARE(recorder.errors[0].text, QStringLiteral("File not found.\n") + folder +
                                                  QStringLiteral("/bets.txt\n\nNo bet list is "
                                                                 "loaded."));
        }

        // The player puts his history where the box said; the next start from the menu reads it.
        QVERIFY(QDir::setCurrent(homePath));
        QFile file(history);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kExampleHistory);
        file.close();
        Recorder recorder;
        const MenuStarted program(recorder, DesktopEntryArguments());
        QVERIFY(recorder.errors.empty());
        QCOMPARE(program.model->DrawCount, 2);
    }

    // The data folder is chosen without Qt, so that the Windows window shares the choice; it
    // must stay the one Qt gives, where players of earlier versions keep their history.
    void dataFolderAsQtHasIt_data() {
        QTest::addColumn<QByteArray>("xdgDataHome"); // null: unset
        QTest::addColumn<QByteArray>("home");
        QTest::newRow("XDG_DATA_HOME set") << QByteArray("/srv/данные") << QByteArray("/home/p");
        QTest::newRow("ending in a slash") << QByteArray("/srv/data/") << QByteArray("/home/p");
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/игрок");
        QTest::newRow("set but empty") << QByteArray("") << QByteArray("/home/p");
        QTest::newRow("no home either") << QByteArray() << QByteArray();
    }

    void dataFolderAsQtHasIt() {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        const QByteArray oldHome = qgetenv("HOME");
        if (xdgDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdgDataHome);
        if (home.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        const QString ours = QFile::decodeName(QByteArray::fromStdString(PlayerDataFolder()));
        const QString qts = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/kolomir");
        qputenv("HOME", oldHome);
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(QDir::cleanPath(ours), QDir::cleanPath(qts));
    }

    // From a shell the working folder stays, and the box says what it always said.
    void fromAShell() {
        WorkFolder folder;
        qputenv("XDG_DATA_HOME", QDir::currentPath().toUtf8() + "/data");
        Recorder recorder;
        const MenuStarted program(recorder, {});
        QCOMPARE(program.start.historyPath, QDir::currentPath() + QStringLiteral("/6x45.txt"));
        QVERIFY(!QDir(QStringLiteral("data")).exists());
        QCOMPARE(recorder.questions.size(), std::size_t(1));
        QVERIFY(recorder.questions[0].text.startsWith(QStringLiteral("File not found.\n") +
                                                      QDir::currentPath() +
                                                      QStringLiteral("/6x45.txt\n\n")));
    }
};

QTEST_MAIN(MenuStartTest)
#include "menu_start_test.moc"
