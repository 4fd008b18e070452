// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: seams that record instead of showing anything, and a fresh
// working folder per test, since the draw history is read from the working directory.

#include "app/program.h"
#include "app/report_view.h"
#include "app/seams.h"
#include "support/test_paths.h"

#include <QDir>
#include <QProgressDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kolomir::test {

struct ShownBox {
    QString title;
    QString text;
    bool windowVisible; ///< whether the main window was on screen when the box came
};

/// Records every box, address and file dialog; answers the file dialog from `choices`.
struct Recorder {
    ShellSettings shell; ///< the busy threshold, the run and the reader of the program
    std::vector<ShownBox> errors;
    std::vector<ShownBox> warnings;
    std::vector<QUrl> opened;
    std::vector<ShownBox> questions; ///< the yes-or-no questions asked
    bool answerYes = false;          ///< the answer to each of them
    QStringList choices;             ///< the next answers of the file dialog; an empty text cancels
    QStringList dialogTitles;
    QStringList offeredFiles;                  ///< the file each showing of the dialog started with
    std::function<void(QFileDialog&)> inspect; ///< looks at the dialog before it answers

    Seams MakeSeams();
};

/// A temporary folder that is the working directory while it lives.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    /// Writes `text` to the file `name` in the folder and gives its full path.
    QString Write(const QString& name, const QByteArray& text) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

/// The worked example's draw history: draws 1 and 2.
inline const QByteArray kExampleHistory = "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n";
/// The worked example's bets A and B.
inline const QByteArray kExampleBets = "3 11 17 25 38 44\n1 2 5 6 7 9\n";

/// The program as it starts: a model, the main window (FormCreate has run) and the About
/// dialog, over recording seams.
struct Program : kolomir::StartedProgram {
    explicit Program(Recorder& recorder, const QString& programPath = kProgram);
};

/// The program started in a fresh working folder that holds `history` as the draw history
/// (no history file when there is none): the set-up most window tests begin with.
struct Started {
    explicit Started(const std::optional<QByteArray>& history = kExampleHistory,
                     const ShellSettings& shell = {});

    WorkFolder folder;
    Recorder recorder;
    Program program;

private:
    static Recorder WithHistory(const WorkFolder& folder, const std::optional<QByteArray>& history,
                                const ShellSettings& shell);
};

/// The named control of the main window; stops the test when there is none.
template <class T> T* Find(const Program& program, const char* name) {
    T* found = program.form->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no %s in the main window", name);
    return found;
}

/// Whether "Show" and "Шаблон" are enabled; stops the test when they disagree.
bool ControlsEnabled(const Program& program);

/// File > Open, with the file dialog answering `path`.
void OpenList(const Program& program, Recorder& recorder, const QString& path);

/// Clicks "Show" and gives what the report area then holds.
QString ShowReport(const Program& program);

/// The busy dialog when it is on screen; null otherwise.
QProgressDialog* VisibleBusyDialog();

/// The lines of a plain text, as the report area holds them.
QStringList Lines(const QString& text);

/// The report the area shows, its lines joined by '\n' (meant for small reports).
QString ReportText(const ReportView& memo);

/// The report rows in view, first to last, each as shown.
QStringList VisibleRows(const ReportView& memo);

/// Whether the caret stands at the end of the report.
bool CaretAtEnd(const ReportView& memo);

/// Puts `report` into the area as a run's report comes, laid out for the area.
void PutReport(ReportView& memo, std::shared_ptr<const ReportStore> report);

} // namespace kolomir::test
