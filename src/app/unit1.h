#pragma once

// The main window. It owns no data of its own: the tables live in the Model that the program
// owns, and every command calls the core directly.
//
//   File > Open...  -> DataOpen (through the file chooser) -> ReadBets -> Show_Instrument
//   Show            -> RunCheck(Check_Shablon) -> Clear/Print (this window as the ReportSink)
//                      -> a fresh ReportStore, shown in Memo1 (a ReportView) when the run ends
//   Save report...  -> the save chooser -> SaveReport of the store Memo1 shows
//   Forum, banner   -> the URL opener;  About... -> AboutForm, modal
//
// Each command runs inside Guard: an error it raises ends the command and reaches the error
// box, captioned with the application title, and the window goes on.

#include "app/seams.h"
#include "model/model.h"
#include "report/report_sink.h"
#include "shell/report_store.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QFileDialog;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kolomir {

class ClickableLabel;
class ReportView;
class TAboutForm;

class TForm1 : public QMainWindow, public ReportSink {
    Q_OBJECT

public:
    /// Builds the window's controls, then runs FormCreate (inside the error guard), reading
    /// the version record of `programPath` and the draw history of the working directory.
    TForm1(Model& model, Seams seams, QString programPath, QWidget* parent = nullptr);
    ~TForm1() override;

    /// The dialog that "About..." shows; the window does not own it.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }

    /// The name the error boxes carry: "Kolomir", or the versioned caption once FormCreate
    /// has read a version record.
    const QString& ApplicationTitle() const { return applicationTitle_; }

    /// Enables or disables "Show" and then "Шаблон".
    void ShowHide_Instrument(bool value);
    /// Enables the report controls.
    void Show_Instrument() { ShowHide_Instrument(true); }
    /// Disables the report controls.
    void Hide_Instrument() { ShowHide_Instrument(false); }

    /// Empties the report area.
    void Clear() override;
    /// Adds a line to the report area; the lines of one run appear together when it ends.
    void Print(std::string_view line) override;
    /// Adds whole lines ('\n' after each) at once; they appear when the run ends.
    void PrintBlock(std::string_view lines) override;

public slots:
    /// File > Open: picks a bet list and reads it.
    void Menu_OpenClick();
    /// File > Save report: writes the report shown to a file the user picks.
    void Menu_SaveReportClick();
    /// File > Exit: closes the window, which ends the program.
    void Menu_ExitClick();
    /// About...: shows the About dialog modally.
    void Menu_AboutClick();
    /// Forum: opens Url_Forum.
    void Menu_ForumClick();
    /// The banner: opens Url_Banner.
    void Image_BannerClick();
    /// Show: runs the check into the report area.
    void Button_ShowClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void FormCreate();
    void Guard(const std::function<void()>& command);
    void FlushReport();
    ReportStore& RunReport();
    void ShowReport(std::shared_ptr<const ReportStore> report);
    void OfferToSave(quint64 bytes);

    Model& model_;
    Seams seams_;
    QString programPath_;
    QString applicationTitle_;
    TAboutForm* aboutForm_ = nullptr;
    bool shownBefore_ = false;
    // The run writes here; the report area shows it only once the run is over.
    std::shared_ptr<ReportStore> runReport_;
    bool reportCleared_ = false;

    ReportView* Memo1 = nullptr;
    QPushButton* Button_Show = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Menu_File = nullptr;
    QAction* Menu_Open = nullptr;
    QAction* Menu_SaveReport = nullptr;
    QAction* Menu_Exit = nullptr;
    QAction* Menu_About = nullptr;
    ClickableLabel* Image_Banner = nullptr;
    QCheckBox* Check_Shablon = nullptr;
    QFileDialog* DataOpen = nullptr;
    QFileDialog* DataSave = nullptr;
    QAction* Menu_Forum = nullptr;
};

} // namespace kolomir
