// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window, and what it does for the shell that decides them.
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/busy_run.h"
#include "app/read_version.h"
#include "app/report_view.h"
#include "platform/decimal_separator.h"
#include "shell/report_store.h"
#include "shell/urls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>

namespace kolomir {

QString TForm1::ApplicationTitle() const {
    return QString::fromStdString(shell_->ApplicationTitle());
}

void TForm1::FormCreate() {
    const VersionInfo version = ReadVersion(QFile::encodeName(programPath_).toStdString());
    std::optional<FileVersion> parts;
    if (version.Ok)
        parts = FileVersion{version.Major, version.Minor, version.Release, version.Build};
    shell_->FormCreate(parts);
}

void TForm1::ShowHide_Instrument(bool value) {
    Button_Show->setEnabled(value);
    Check_Shablon->setEnabled(value);
}

void TForm1::Menu_SaveReportClick() {
    shell_->SaveReport(Memo1->Report());
}

void TForm1::OfferToSave(quint64 bytes) {
    shell_->CopyRefused(bytes, Memo1->Report());
}

void TForm1::Menu_OpenClick() {
    shell_->Open();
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
    shell_->Show();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // During a run the close stops it; the shell closes the window once the run has ended.
    if (!shell_->CloseRequested()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::ShowError(const std::string& title, const std::string& text) {
    seams_.showError(isVisible() ? this : nullptr, QString::fromStdString(title),
                     QString::fromStdString(text));
}

void TForm1::ShowWarning(const std::string& title, const std::string& text) {
    seams_.showWarning(isVisible() ? this : nullptr, QString::fromStdString(title),
                       QString::fromStdString(text));
}

void TForm1::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TForm1::SetOuterSize(int width, int height) {
    resize(width, height);
}

void TForm1::EnableReportControls(bool enabled) {
    ShowHide_Instrument(enabled);
}

bool TForm1::ShablonChecked() {
    return Check_Shablon->isChecked();
}

std::string TForm1::DecimalSeparator() {
    // The C library's locale, as the command takes it, so both print the same report.
    return LocaleDecimalSeparator();
}

std::optional<std::string> TForm1::PickBetList(const std::string& title) {
    DataOpen->setWindowTitle(QString::fromStdString(title));
    // Shown as "Все (*.*)"; the pattern that follows it matches what "*.*" means to the
    // player: every file, also one whose name has no dot.
    DataOpen->setOption(QFileDialog::HideNameFilterDetails);
    DataOpen->setNameFilter(QStringLiteral("Все (*.*) (*)"));
    const QString path = seams_.chooseFile(*DataOpen);
    // A name typed with Enter closes the dialog but not its completion list, which would
    // stay over the main window and swallow the next click.
    for (QCompleter* completer : DataOpen->findChildren<QCompleter*>())
        if (completer->popup() != nullptr)
            completer->popup()->hide();
    if (path.isEmpty())
        return std::nullopt;
    DataOpen->selectFile(path);
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> TForm1::PickReportFile(const std::string& title) {
    DataSave->setWindowTitle(QString::fromStdString(title));
    DataSave->setNameFilter(QStringLiteral("Text (*.txt);;All files (*)"));
    DataSave->setDefaultSuffix(QStringLiteral("txt"));
    const QString path = seams_.chooseSaveFile(*DataSave);
    if (path.isEmpty())
        return std::nullopt;
    DataSave->selectFile(path);
    return QFile::encodeName(path).toStdString();
}

bool TForm1::Ask(const std::string& title, const std::string& text) {
    return seams_.ask(this, QString::fromStdString(title), QString::fromStdString(text));
}

void TForm1::ShowWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TForm1::PresentReport(std::shared_ptr<const ReportStore> report) {
    Menu_SaveReport->setEnabled(report != nullptr);
    Memo1->SetReport(std::move(report));
}

std::optional<WrapMetrics> TForm1::ReportMetrics() {
    return Memo1->WrapMetricsNow();
}

void TForm1::PresentLayout(std::unique_ptr<ReportLayout> layout) {
    Menu_SaveReport->setEnabled(true);
    Memo1->SetLayout(std::move(layout));
}

bool TForm1::WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) {
    return kolomir::WaitPainting(signal, timeout);
}

void TForm1::WaitBusy(JobSignal& signal, const std::string& label,
                      const std::function<void()>& stop) {
    WaitWithBusyDialog(this, signal, QString::fromStdString(label), stop);
}

void TForm1::HandlePendingInput() {
    QCoreApplication::processEvents();
}

void TForm1::CloseWindow() {
    close();
}

} // namespace kolomir
