// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows as they are drawn, the same for every toolkit: where each control stands, what
// it says, the menu, the file dialogs, the busy dialog and the About dialog. Each front end
// turns these into its toolkit's calls; the layout tests hold the windows to them.

#include "text/texts.h"

#include <chrono>
#include <span>
#include <string_view>

namespace kolomir {

/// A control's place in its window's client area, in pixels at 96 dpi.
struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Frame&) const = default;
};

/// A control of a window: the name tests find it by, its place, and its caption.
struct ControlDesign {
    std::string_view name;
    Frame frame;
    Words caption;
};

/// The main window. Its controls keep their place and size when it is resized; the keyboard
/// focus goes from the report area to "Show" to "Шаблон".
struct MainWindowDesign {
    std::string_view name = "Form1";
    /// The caption until a version record gives the versioned one.
    Words caption = "Kolomir";
    /// The outer size the window is made with, then the one its creation sets.
    int designWidth = 511;
    int designHeight = 500;
    int outerWidth = 500;
    int outerHeight = 550;
    /// The size in points of "MS Sans Serif" in every control; "Show" is bold.
    int fontPoints = 8;
    ControlDesign banner{"Image_Banner", {16, 9, 468, 60}, ""};
    ControlDesign report{"Memo1", {16, 88, 329, 337}, ""};
    ControlDesign show{"Button_Show", {370, 88, 105, 41}, "Show"};
    ControlDesign shablon{"Check_Shablon", {369, 144, 97, 17}, "Шаблон"};
};
inline constexpr MainWindowDesign kMainWindow;

/// The commands of the menu bar. The values are the Windows edition's command numbers.
enum class MenuCommand {
    None = 0,
    Open = 201,
    SaveReport = 202,
    Exit = 203,
    Forum = 204,
    About = 205,
    Export = 206,
    AddDraw = 207,
    PasteDraws = 208
};

/// One item of a menu. No caption holds an accelerator letter and no item has a shortcut key.
struct MenuItemDesign {
    std::string_view name;
    Words caption;
    MenuCommand command = MenuCommand::None;
    bool enabledAtStart = true;
};

/// One menu of the bar: an item that acts at once, or, with `items`, a menu that opens.
struct MenuDesign {
    MenuItemDesign entry;
    std::span<const MenuItemDesign> items;
};

inline constexpr std::string_view kMenuBarName = "MainMenu1";
inline constexpr MenuItemDesign kFileMenu[] = {
    {"Menu_Open", "Open...", MenuCommand::Open},
    // Until a run has made a report.
    {"Menu_SaveReport", TextId::SaveReportItem, MenuCommand::SaveReport, false},
    // Until a table view with rows is current.
    {"Menu_Export", TextId::ExportItem, MenuCommand::Export, false},
    {"Menu_Exit", "Exit", MenuCommand::Exit},
};
inline constexpr MenuItemDesign kDrawsMenu[] = {
    {"Menu_AddDraw", TextId::AddDrawItem, MenuCommand::AddDraw},
    {"Menu_PasteDraws", TextId::PasteDrawsItem, MenuCommand::PasteDraws},
};
inline constexpr MenuDesign kMenuBar[] = {
    {{"Menu_File", "File"}, kFileMenu},
    {{"Menu_Draws", TextId::DrawsMenu}, kDrawsMenu},
    {{"Menu_Forum", "Forum", MenuCommand::Forum}, {}},
    {{"Menu_About", "About...", MenuCommand::About}, {}},
};

/// A filter of a file dialog: the name the player reads, and the pattern as Windows means it
/// ("*.*" is every file, also one whose name has no dot).
struct FileFilter {
    Words name;
    std::string_view pattern;
};

/// A file dialog: its name, title, filters (the first chosen) and the suffix a name typed
/// without one gets.
struct FileDialogDesign {
    std::string_view name;
    Words title;
    std::span<const FileFilter> filters;
    std::string_view defaultSuffix;
};

inline constexpr FileFilter kEveryFile[] = {{"Все (*.*)", "*.*"}};
inline constexpr FileDialogDesign kOpenBetList{"DataOpen", "Открыть список ставок", kEveryFile, ""};
inline constexpr FileFilter kTextFiles[] = {{TextId::TextFiles, "*.txt"}, {TextId::AllFiles, "*"}};
inline constexpr FileDialogDesign kSaveReport{"DataSave", TextId::SaveReportTitle, kTextFiles,
                                              "txt"};
inline constexpr FileFilter kCsvFiles[] = {{TextId::CsvFiles, "*.csv"}, {TextId::AllFiles, "*"}};
inline constexpr FileDialogDesign kExportTable{"DataExport", TextId::ExportTitle, kCsvFiles, "csv"};

/// A job that lasts longer holds the window no more: the busy dialog comes up.
inline constexpr std::chrono::milliseconds kBusyAfter{300};
/// The busy dialog's one button.
inline constexpr Words kBusyStop = TextId::Stop;

/// The About dialog. The makers' lines are ours: a project, not a person, stands behind the
/// program. The lines are as wide as their texts; the widths of the design are not kept.
struct AboutDialogDesign {
    std::string_view name = "AboutForm";
    Words caption = "About...";
    int outerWidth = 427;
    int outerHeight = 296;
    /// The size in points of the contact lines, and of the rest of the dialog.
    int linePoints = 14;
    int fontPoints = 8;
    ControlDesign picture{"Image1", {8, 8, 137, 209}, ""};
    ControlDesign lines[6] = {
        {"Label1", {168, 8, 171, 24}, TextId::AboutMakers},
        {"Label2", {168, 32, 140, 24}, TextId::AboutFreeProgram},
        {"Label3", {168, 88, 168, 24}, "kolomir@kolomir.example"},
        // The link line: its caption is the address it opens.
        {"Label4", {168, 112, 211, 24}, ""},
        {"Label5", {168, 136, 127, 24}, TextId::AboutChat},
        {"Label6", {168, 192, 226, 24}, TextId::AboutForum},
    };
    ControlDesign close{"Button_Close", {8, 232, 75, 25}, "Закрыть"};
};
inline constexpr AboutDialogDesign kAboutDialog;

} // namespace kolomir
