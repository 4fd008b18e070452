// The commands of the main window: start-up, the menu, "Show" and the report sink.
#include "app/unit1.h"

#include "app/busy_run.h"
#include "app/read_version.h"
#include "app/unit2.h"
#include "app/urls.h"
#include "files/read_bets.h"
#include "files/read_combs.h"
#include "report/decimal_separator.h"
#include "report/run_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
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
    // A run may work off the window's thread, so the report area itself is only touched when
    // the run is over (FlushReport); until then the lines wait here.
    pendingReport_.clear();
    reportCleared_ = true;
}

void TForm1::Print(std::string_view line) {
    pendingReport_ += line;
    pendingReport_ += '\n';
}

void TForm1::PrintBlock(std::string_view lines) {
    pendingReport_ += lines;
}

void TForm1::FlushReport() {
    if (!reportCleared_ && pendingReport_.empty())
        return;
    // Every line ends in '\n'; the text control adds the line breaks between lines itself.
    std::string_view report = pendingReport_;
    if (!report.empty())
        report.remove_suffix(1);
    const QString text = QString::fromUtf8(report.data(), qsizetype(report.size()));
    if (reportCleared_)
        Memo1->setPlainText(text);
    else
        Memo1->appendPlainText(text);
    pendingReport_.clear();
    pendingReport_.shrink_to_fit();
    reportCleared_ = false;
    // Line by line, the report area would have followed each new line to the end; the
    // totals and the histogram stand there, so that is what the player sees first.
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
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
        const std::string separator = LocaleDecimalSeparator();
        const bool shablon = Check_Shablon->isChecked();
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
