// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_layout.h"
#include "shell/window_design.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kolomir {

class AddDrawModel;
class JobSignal;
class PasteDrawsModel;

/// What a window toolkit does for WindowShell: its widgets, its dialogs and its event loop.
/// Texts are UTF-8; paths are as the file readers take them. Every hook is the toolkit's to
/// give: a front end that leaves one out does not build.
class WindowFront {
public:
    virtual ~WindowFront() = default;

    /// Shows a modal error box captioned `title`, with an error icon and an OK button, over
    /// the main window once it is on screen.
    virtual void ShowError(const std::string& title, const std::string& text) = 0;
    /// Shows a modal warning box, as ShowError does.
    virtual void ShowWarning(const std::string& title, const std::string& text) = 0;
    /// Makes `caption` the window's caption and the name the desktop lists the program by.
    virtual void SetCaption(const std::string& caption) = 0;
    /// Gives the main window its outer size, in pixels at 96 dpi.
    virtual void SetOuterSize(int width, int height) = 0;
    /// Enables or disables "Show" and then "Шаблон".
    virtual void ShowHide_Instrument(bool value) = 0;
    /// Enables or disables the menu item of `command`.
    virtual void EnableCommand(MenuCommand command, bool enabled) = 0;
    /// Whether "Шаблон" is ticked.
    virtual bool ShablonChecked() = 0;
    /// Shows the open dialog `dialog`, offering the file it gave last; gives the picked file,
    /// or nothing when the player cancels.
    virtual std::optional<std::string> PickFileToOpen(const FileDialogDesign& dialog) = 0;
    /// Shows the save dialog `dialog`, as PickFileToOpen does.
    virtual std::optional<std::string> PickFileToSave(const FileDialogDesign& dialog) = 0;
    /// Asks a yes-or-no question in a modal box captioned `title`; true for yes.
    virtual bool Ask(const std::string& title, const std::string& text) = 0;
    /// Shows Add draw... modally over the main window, drawing `draw` and passing the player's
    /// typing into it; "Add" is enabled while draw.Check().CanConfirm(). Gives true when the
    /// player chose "Add", false when he cancelled.
    virtual bool EditNewDraw(AddDrawModel& draw) = 0;
    /// Shows Paste draws... modally, as EditNewDraw does: the pasted text and the ticks go into
    /// `paste`, the preview and the summary come from it; "Add" is enabled while
    /// paste.CanConfirm().
    virtual bool ReviewPastedDraws(PasteDrawsModel& paste) = 0;
    /// Gives the control `control` of the main window the keyboard focus, and gives it back to
    /// it when the window is active again after a box or a dialog.
    virtual void FocusControl(const ControlDesign& control) = 0;
    /// How the report area wraps now, so that a run lays its report out off the window's
    /// thread before it hands it over; `other` is only called on the window's thread.
    virtual WrapMetrics ReportMetrics() = 0;
    /// Puts a report laid out for what ReportMetrics gave into the report area in place of what
    /// it held, its end in view; an area that has changed its width or font since lays it out
    /// anew. Null empties the area.
    virtual void PresentLayout(std::unique_ptr<ReportLayout> layout) = 0;
    /// The shell's Bets or Numbers view holds new rows or a new summary: the window shows them
    /// anew.
    virtual void ViewsChanged() = 0;
    /// Keeps the window painting for up to `timeout`, or until `signal` is released, without
    /// taking the player's input, which waits until the job has ended; gives whether the
    /// signal was released. A short job is over before anything would have to show it.
    virtual bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) = 0;
    /// Keeps the window painting, with the busy dialog saying `label` up, until `signal` is
    /// released; its "Stop", Escape and close button call `stop`.
    virtual void WaitBusy(JobSignal& signal, const std::string& label,
                          const std::function<void()>& stop) = 0;
    /// Handles the input that came while the window was held; the shell is still busy, so
    /// a click on "Show" among it starts nothing.
    virtual void HandlePendingInput() = 0;
    /// Closes the main window: File > Exit, or a close that waited for a run to stop.
    virtual void CloseWindow() = 0;
    /// Shows the About dialog modally over the main window.
    virtual void ShowAbout() = 0;
    /// Opens `url` in the desktop's web browser; whether it opened is not reported.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace kolomir
