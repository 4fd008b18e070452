// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything modal or outward-facing that a window does goes through one of these, so a test
// can answer a message box, pick a file or record an opened address without a real dialog.

#include "shell/window_shell.h"

#include <QString>

#include <functional>
#include <string>

class QFileDialog;
class QUrl;
class QWidget;

namespace kolomir {

/// Shows a modal message box over `parent` with `title` and `text`.
using MessageBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

/// Shows the prepared file dialog; gives the chosen file, or an empty text on cancel.
using FileChooser = std::function<QString(QFileDialog& dialog)>;

/// Asks a yes-or-no question over `parent`; gives true for yes.
using Question = std::function<bool(QWidget* parent, const QString& title, const QString& text)>;

/// Hands an address to the desktop's default handler; the outcome is not reported.
using UrlOpener = std::function<void(const QUrl& url)>;

struct Seams {
    MessageBox showError;
    MessageBox showWarning;
    FileChooser chooseFile;
    /// Picks the file a report is saved to.
    FileChooser chooseSaveFile;
    Question ask;
    UrlOpener openUrl;
    /// The busy threshold, the run and the reader; a test puts slow or failing ones here.
    ShellSettings shell;
};

/// The real thing: Qt message boxes, the file dialog's own exec, QDesktopServices.
Seams DesktopSeams();

} // namespace kolomir
