// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace kolomir::test {

// Starts the program in a temporary working folder, drives its main window by object name and
// reads back what the report area holds. MakeSeams builds the callbacks that take the place of
// boxes and file dialogs: they append what they were given to the Recorder and answer from it.
// They hold a pointer to that Recorder, so it has to outlive the program and keep its address.
// Started keeps the order this needs: folder, recorder, then the program over the recorder's
// seams. A test queues an answer, triggers an action and then looks at the recorder or the report.
Seams Recorder::MakeSeams() {
    Seams seams;
    seams.showError = [this](QWidget* parent, const QString& title, const QString& text) {
        errors.push_back({title, text, parent != nullptr && parent->isVisible()});
    };
    seams.showWarning = [this](QWidget* parent, const QString& title, const QString& text) {
        warnings.push_back({title, text, parent != nullptr && parent->isVisible()});
    };
    seams.chooseFile = [this](QFileDialog& dialog) {
        dialogTitles << dialog.windowTitle();
        // value(0) gives an empty text when no file is selected, so the list still gains one entry
        // per showing.
        offeredFiles << dialog.selectedFiles().value(0);
        if (inspect)
            inspect(dialog);
        return choices.isEmpty() ? QString() : choices.takeFirst();
    };
    seams.chooseSaveFile = [this](QFileDialog& dialog) {
        dialogTitles << dialog.windowTitle();
        return choices.isEmpty() ? QString() : choices.takeFirst();
    };
    seams.ask = [this](QWidget* parent, const QString& title, const QString& text) {
        questions.push_back({title, text, parent != nullptr && parent->isVisible()});
        return answerYes;
    };
    seams.openUrl = [this](const QUrl& url) { opened.push_back(url); };
    seams.shell = shell;
    return seams;
}

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
}

// Leaves the folder before dir_ is destroyed and removes it: a destructor's body runs ahead of its
// members' destructors, and Windows refuses to remove a current directory.
WorkFolder::~WorkFolder() {
    QDir::setCurrent(previous_);
}

// The file is closed, and so flushed, on return; a caller can read it at once.
QString WorkFolder::Write(const QString& name, const QByteArray& text) const {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

Program::Program(Recorder& recorder, const QString& programPath)
    : kolomir::StartedProgram(recorder.MakeSeams(), programPath) {}

// Members are made in the order the class declares them, so the folder is already current when the
// history is written.
Started::Started(const std::optional<QByteArray>& history, const ShellSettings& shell)
    : recorder(WithHistory(folder, history, shell)), program(recorder) {}

// No history leaves the folder without the file, while an empty byte array makes an empty file.
Recorder Started::WithHistory(const WorkFolder& folder, const std::optional<QByteArray>& history,
                              const ShellSettings& shell) {
    // Runs before the program is made, so that its start-up finds the history.
    if (history)
        folder.Write(QStringLiteral("6x45.txt"), *history);
    Recorder recorder;
    recorder.shell = shell;
    return recorder;
}

bool ControlsEnabled(const Program& program) {
    const bool show = Find<QPushButton>(program, "Button_Show")->isEnabled();
    const bool shablon = Find<QCheckBox>(program, "Check_Shablon")->isEnabled();
    if (show != shablon)
        qFatal("the report controls disagree");
    return show;
}

// The path joins the end of the queue, so an answer left over from earlier would be taken first.
void OpenList(const Program& program, Recorder& recorder, const QString& path) {
    recorder.choices << path;
    Find<QAction>(program, "Menu_Open")->trigger();
}

QString ShowReport(const Program& program) {
    Find<QPushButton>(program, "Button_Show")->click();
    return ReportText(*Find<ReportView>(program, "Memo1"));
}

QProgressDialog* VisibleBusyDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("BusyDialog") && widget->isVisible())
            return qobject_cast<QProgressDialog*>(widget);
    return nullptr;
}

// Empty parts are kept: "a\n" gives "a" and an empty line.
QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

QString ReportText(const ReportView& memo) {
    const std::string text =
        memo.Area().Report()->Bytes(0, ReportCaret::TextEnd(memo.Area().Layout()));
    return QString::fromStdString(text);
}

QStringList VisibleRows(const ReportView& memo) {
    QStringList rows;
    for (const ReportArea::PaintRow& row : memo.Area().Rows())
        rows << QString::fromUtf8(row.text);
    // The last row painted may show only in part.
    return rows.mid(0, qsizetype(memo.Area().VisibleRows()));
}

bool CaretAtEnd(const ReportView& memo) {
    return memo.Area().Caret().Caret() == ReportCaret::TextEnd(memo.Area().Layout());
}

void PutReport(ReportView& memo, std::shared_ptr<const ReportStore> report) {
    memo.Present(std::make_unique<ReportLayout>(std::move(report), memo.Area().Metrics()));
}

} // namespace kolomir::test
