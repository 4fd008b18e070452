// The commands of the main window: start-up, the menu, "Show" and the report sink.
#include "app/unit1.h"

#include "app/busy_run.h"
#include "app/read_version.h"
#include "app/report_view.h"
#include "app/unit2.h"
#include "app/urls.h"
#include "files/read_bets.h"
#include "files/start_up.h"
#include "report/run_check.h"
#include "shell/save_report.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QUrl>

#include <exception>

namespace kolomir {

namespace {

/// Shows the wait cursor for as long as a long command runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The largest report that stays in the report area while a run makes the next one.
constexpr std::uint64_t kKeptDuringRun = std::uint64_t(64) << 20;

QString VersionCaption(const VersionInfo& version) {
    return QStringLiteral("Kolomir v%1.%2.%3.%4")
        .arg(version.Major)
        .arg(version.Minor)
        .arg(version.Release)
        .arg(version.Build);
}

} // namespace

void TForm1::Guard(const std::function<void()>& command) {
    QString message;
    try {
        command();
        return;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    seams_.showError(isVisible() ? this : nullptr, applicationTitle_, ErrorBoxText(message));
}

void TForm1::FormCreate() {
    const VersionInfo version = ReadVersion(QFile::encodeName(programPath_).toStdString());
    if (version.Ok) {
        applicationTitle_ = VersionCaption(version);
        setWindowTitle(applicationTitle_);
    }
    Hide_Instrument();
    resize(500, 550);
    const SkippedLines skipped = StartUp(model_);
    if (!skipped.Empty())
        seams_.showWarning(nullptr, applicationTitle_,
                           QString::fromStdString(skipped.Message(kHistoryFileName)));
}

void TForm1::ShowHide_Instrument(bool value) {
    Button_Show->setEnabled(value);
    Check_Shablon->setEnabled(value);
}

void TForm1::Clear() {
    // A run may work off the window's thread, so it writes into a store of its own; the report
    // area changes only when the run is over (FlushReport), and the report it showed until then
    // stays whole.
    runReport_ = std::make_shared<ReportStore>();
    reportCleared_ = true;
}

ReportStore& TForm1::RunReport() {
    if (!runReport_) {
        // Lines without a Clear before them go after the report shown.
        runReport_ = std::make_shared<ReportStore>();
        Memo1->Report()->ForEachPiece(
            [&](std::string_view piece) { runReport_->PrintBlock(piece); });
    }
    return *runReport_;
}

void TForm1::Print(std::string_view line) {
    RunReport().Print(line);
}

void TForm1::PrintBlock(std::string_view lines) {
    RunReport().PrintBlock(lines);
}

void TForm1::FlushReport() {
    if (!runReport_)
        return;
    ShowReport(std::move(runReport_));
    runReport_.reset();
    reportCleared_ = false;
}

void TForm1::ShowReport(std::shared_ptr<const ReportStore> report) {
    Memo1->SetReport(std::move(report));
    Menu_SaveReport->setEnabled(true);
}

void TForm1::Menu_SaveReportClick() {
    Guard([this] {
        DataSave->setWindowTitle(QStringLiteral("Save report"));
        DataSave->setNameFilter(QStringLiteral("Text (*.txt);;All files (*)"));
        DataSave->setDefaultSuffix(QStringLiteral("txt"));
        const QString path = seams_.chooseSaveFile(*DataSave);
        if (path.isEmpty())
            return;
        DataSave->selectFile(path);
        WaitCursor wait;
        SaveReport(*Memo1->Report(), QFile::encodeName(path).toStdString());
    });
}

void TForm1::OfferToSave(quint64 bytes) {
    const QString text =
        QStringLiteral("The selection holds %1 bytes, more than the clipboard can take (%2), so "
                       "nothing was copied.\n\nSave the whole report to a file instead?")
            .arg(QLocale().toString(bytes),
                 QLocale().toString(quint64(ReportView::kClipboardLimit)));
    if (seams_.ask(this, applicationTitle_, text))
        Menu_SaveReportClick();
}

void TForm1::Menu_OpenClick() {
    Guard([this] {
        DataOpen->setWindowTitle(QStringLiteral("Открыть список ставок"));
        // Shown as "Все (*.*)"; the pattern that follows it matches what "*.*" means to the
        // player: every file, also one whose name has no dot.
        DataOpen->setOption(QFileDialog::HideNameFilterDetails);
        DataOpen->setNameFilter(QStringLiteral("Все (*.*) (*)"));
        const QString path = seams_.chooseFile(*DataOpen);
        if (path.isEmpty())
            return;
        DataOpen->selectFile(path);
        SkippedLines skipped;
        {
            WaitCursor wait;
            skipped = ReadBets(model_, QFile::encodeName(path).toStdString());
        }
        Show_Instrument();
        if (!skipped.Empty()) {
            const std::string fileName = QFileInfo(path).fileName().toStdString();
            seams_.showWarning(this, applicationTitle_,
                               QString::fromStdString(skipped.Message(fileName)));
        }
    });
}

void TForm1::Menu_ExitClick() {
    close();
}

void TForm1::Menu_AboutClick() {
    if (aboutForm_ != nullptr)
        static_cast<void>(aboutForm_->exec());
}

void TForm1::Menu_ForumClick() {
    seams_.openUrl(QUrl(QString::fromUtf8(Url_Forum)));
}

void TForm1::Image_BannerClick() {
    seams_.openUrl(QUrl(QString::fromUtf8(Url_Banner)));
}

void TForm1::Button_ShowClick() {
    Guard([this] {
        WaitCursor wait;
        const std::string separator = QLocale().decimalPoint().toStdString();
        const bool shablon = Check_Shablon->isChecked();
        // Two reports of a gigabyte would double what the window holds: a large one goes before
        // the run makes the next, a small one stays in view until the new one is whole.
        if (Memo1->Report()->Size() > kKeptDuringRun)
            Memo1->SetReport(nullptr);
        // The lines printed before an error stay in the report area, as they would have if
        // each had gone straight into it.
        try {
            RunWithBusyDialog(this, [&] { RunCheck(model_, shablon, *this, separator); });
        } catch (...) {
            FlushReport();
            throw;
        }
        FlushReport();
    });
}

} // namespace kolomir
