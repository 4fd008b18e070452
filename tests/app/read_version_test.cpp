// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elf_fixture.h"
#include "platform/read_version.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kolomir::FileVersion;
using kolomir::ReadVersion;
using namespace kolomir::test;

namespace {

// Checks that ReadVersion finds the version record in a good ELF file and gives an empty optional
// for anything else: a missing record, damaged or cut files, text, a folder. The bytes mostly go
// to a temporary file, whose path is turned into the file system's encoding before the call, and a
// version that is found is compared as dotted text.
std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Comparing text makes a failure print the whole version at once.
QString Parts(const FileVersion& v) {
    return QStringLiteral("%1.%2.%3.%4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build);
}

} // namespace

class ReadVersionTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramCarriesItsVersion() {
        const std::optional<FileVersion> version = ReadVersion(kolomir::test::kProgram);
        QVERIFY(version);
        // The caption tested in main_window_test.cpp carries this same version, so the two change
        // together.
        QCOMPARE(Parts(*version), QStringLiteral("1.1.0.0"));
    }

    void aProgramWithoutRecordHasNone() {
        // This test binary is an ELF file of ours that was linked without a record.
        QVERIFY(!ReadVersion(Local(QCoreApplication::applicationFilePath())));
    }

    void handMadeFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected"); // empty: no version

        // The later little-endian rows copy this good layout and change one thing each, so that
        // change alone must cause the refusal.
        ElfLayout little;
        little.content = RecordBytes(2, 10, 0, 15);
        QTest::newRow("64-bit, little-endian") << MakeElf(little) << "2.10.0.15";

        ElfLayout big;
        big.is64 = false;
        big.bigEndian = true;
        // The byte order is set twice, in the layout and in the record, and the two must agree.
        big.content = RecordBytes(65535, 0, 65535, 1, true);
        QTest::newRow("32-bit, big-endian, largest parts") << MakeElf(big) << "65535.0.65535.1";

        ElfLayout otherName = little;
        otherName.sectionName = ".kolomir.versio";
        QTest::newRow("no section of that name") << MakeElf(otherName) << "";

        ElfLayout foreign = little;
        foreign.content = RecordBytes(2, 10, 0, 15, false, false);
        QTest::newRow("foreign signature") << MakeElf(foreign) << "";

        ElfLayout shortRecord = little;
        shortRecord.content = RecordBytes(2, 10, 0, 15).left(12);
        QTest::newRow("record cut short") << MakeElf(shortRecord) << "";

        ElfLayout farAway = little;
        // 1u << 30 is 1073741824, an offset far beyond the bytes written.
        farAway.sectionOffset = 1u << 30;
        QTest::newRow("section past the end of the file") << MakeElf(farAway) << "";

        const QByteArray whole = MakeElf(little);
        QTest::newRow("section headers cut off") << whole.left(whole.size() - 1) << "";
        // 64 bytes are exactly the ELF header of a 64-bit file, so the header is whole but what it
        // points to is gone.
        QTest::newRow("header only") << whole.left(64) << "";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("text file") << QByteArray("1 3 11 25 29 38 40\n") << "";
    }

    void handMadeFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("program"));
        WriteBytes(path, bytes);
        const std::optional<FileVersion> version = ReadVersion(Local(path));
        // Whether there is a version is compared first, so an unexpected one fails here and is not
        // passed over by the if below.
        QCOMPARE(version.has_value(), !expected.isEmpty());
        if (version)
            QCOMPARE(Parts(*version), expected);
    }

    void truncatedProgram_data() {
        QTest::addColumn<double>("keep");
        QTest::newRow("first bytes") << 0.0001;
        QTest::newRow("half") << 0.5;
        QTest::newRow("all but the last byte") << -1.0;
    }

    void truncatedProgram() {
        QFETCH(double, keep);
        QFile program(QString::fromUtf8(kolomir::test::kProgram));
        QVERIFY(program.open(QIODevice::ReadOnly));
        const QByteArray whole = program.readAll();
        // A negative keep drops only the last byte; otherwise it is a fraction: of 1000000 bytes,
        // 0.0001 keeps 100.
        const qsizetype size =
            keep < 0 ? whole.size() - 1 : static_cast<qsizetype>(double(whole.size()) * keep);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kolomir"));
        WriteBytes(path, whole.left(size));
        QVERIFY(!ReadVersion(Local(path)));
    }

    void missingFileOrFolder() {
        QTemporaryDir dir;
        QVERIFY(!ReadVersion(Local(dir.filePath(QStringLiteral("absent")))));
        // Linux lets a folder be opened for reading and only then fails the read, so this is a
        // different case from the absent path.
        QVERIFY(!ReadVersion(Local(dir.path())));
    }
};

// A QCoreApplication is enough here, and the test needs no display.
QTEST_GUILESS_MAIN(ReadVersionTest)
#include "read_version_test.moc"
