// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window, and what it does for the shell that decides them.
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/add_draw_dialog.h"
#include "app/busy_run.h"
#include "app/chart_widget.h"
#include "app/paste_draws_dialog.h"
#include "app/report_view.h"
#include "app/table_widget.h"
#include "platform/read_version.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace kolomir {

QString TForm1::ApplicationTitle() const {
    return QString::fromStdString(shell_->ApplicationTitle());
}

void TForm1::FormCreate() {
    shell_->FormCreate(ReadVersion(QFile::encodeName(programPath_).toStdString()));
}

void TForm1::ShowHide_Instrument(bool value) {
    Button_Show->setEnabled(value);
    Check_Shablon->setEnabled(value);
}

void TForm1::OfferToSave(quint64 bytes) {
    shell_->CopyRefused(bytes);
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

void TForm1::EnableCommand(MenuCommand command, bool enabled) {
    menuItems_.at(command)->setEnabled(enabled);
}

bool TForm1::ShablonChecked() {
    return Check_Shablon->isChecked();
}

std::optional<std::string> TForm1::PickFileToOpen(const FileDialogDesign& dialog) {
    return PickFile(*DataOpen, dialog, seams_.chooseFile);
}

std::optional<std::string> TForm1::PickFileToSave(const FileDialogDesign& dialog) {
    return PickFile(*DataSave, dialog, seams_.chooseSaveFile);
}

std::optional<std::string> TForm1::PickFile(QFileDialog& chooser, const FileDialogDesign& dialog,
                                            const FileChooser& choose) {
    chooser.setWindowTitle(QString::fromUtf8(dialog.title.Text()));
    // Each filter shows its name alone, "Все (*.*)"; its pattern follows the name as Qt reads
    // it, where "*.*" would miss a name without a dot that the player means too.
    QStringList filters;
    for (const FileFilter& filter : dialog.filters) {
        const QString pattern = QString::fromUtf8(filter.pattern);
        filters << QString::fromUtf8(filter.name.Text()) + QStringLiteral(" (") +
                       (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern) +
                       QLatin1Char(')');
    }
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    chooser.setNameFilters(filters);
    chooser.setDefaultSuffix(QString::fromUtf8(dialog.defaultSuffix));
    const QString path = choose(chooser);
    // A name typed with Enter closes the dialog but not its completion list, which would
    // stay over the main window and swallow the next click.
    for (QCompleter* completer : chooser.findChildren<QCompleter*>())
        if (completer->popup() != nullptr)
            completer->popup()->hide();
    if (path.isEmpty())
        return std::nullopt;
    chooser.selectFile(path);
    return QFile::encodeName(path).toStdString();
}

bool TForm1::Ask(const std::string& title, const std::string& text) {
    // At start, before the window is on screen, as the error box: over the desktop.
    return seams_.ask(isVisible() ? this : nullptr, QString::fromStdString(title),
                      QString::fromStdString(text));
}

bool TForm1::EditNewDraw(AddDrawModel& draw) {
    AddDrawDialog dialog(draw, this);
    return dialog.exec() == QDialog::Accepted;
}

bool TForm1::ReviewPastedDraws(PasteDrawsModel& paste) {
    PasteDrawsDialog dialog(paste, this);
    return dialog.exec() == QDialog::Accepted;
}

void TForm1::FocusControl(const ControlDesign& control) {
    // Qt gives it back on its own when the window is active again.
    if (auto* widget = findChild<QWidget*>(QString::fromUtf8(control.name)))
        widget->setFocus(Qt::OtherFocusReason);
}

WrapMetrics TForm1::ReportMetrics() {
    return Memo1->Area().Metrics();
}

void TForm1::PresentLayout(std::unique_ptr<ReportLayout> layout) {
    Memo1->Present(std::move(layout));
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

void TForm1::ShowAbout() {
    if (aboutForm_ != nullptr)
        static_cast<void>(aboutForm_->exec());
}

void TForm1::OpenUrl(const std::string& url) {
    seams_.openUrl(QUrl(QString::fromStdString(url)));
}

void TForm1::ViewsChanged() {
    Table_Bets->Refresh();
    Table_Numbers->Refresh();
    Chart_Numbers->update();
    const NumbersView& numbers = shell_->Numbers();
    const auto lines = [](const PairList& list) {
        QString text = QString::fromStdString(list.heading);
        for (const std::string& line : list.lines)
            text += QLatin1Char('\n') + QString::fromStdString(line);
        return text;
    };
    Label_PairsMost->setText(lines(numbers.Pairs(true)));
    Label_PairsLeast->setText(lines(numbers.Pairs(false)));
    QStringList summary;
    for (const std::string& line : numbers.Summary())
        summary << QString::fromStdString(line);
    Label_Summary->setText(summary.join(QStringLiteral("\n\n")));
    LayOutNumbers();
}

} // namespace kolomir
