// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/seams.h"
#include "model/model.h"

#include <QString>

#include <memory>

namespace kolomir {

/// The program's objects, made in the order start-up makes them: the tables, the main window
/// (whose creation runs FormCreate) and the hidden About dialog, which the window owns.
/// main.cpp, the screenshot program and the window tests all start the program through it.
struct StartedProgram {
    /// Makes the program over `seams`, reading the version record of `programPath`.
    StartedProgram(const Seams& seams, const QString& programPath);

    std::unique_ptr<Model> model;
    std::unique_ptr<TForm1> form;
    TAboutForm* about = nullptr;
};

} // namespace kolomir
