// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The views of the main window's view area, one entry each: the tab bar lists them in this
// order, Ctrl+Tab goes through them in it, and File > Export... writes the table of the one on
// show. A front end makes one control per entry and draws it; it keeps no list of its own.

#include "shell/window_layout.h"
#include "shell/window_shell.h"
#include "text/texts.h"

#include <cstddef>
#include <iterator>

namespace kolomir {

/// A view of the main window.
struct MainViewDesign {
    MainView id = MainView::Report;
    /// The caption of its tab.
    Words caption;
    /// The table File > Export... writes while the view is on show, and that a copy too large
    /// for the clipboard offers to export whole; none for the report, which Save report...
    /// writes.
    const TableView* (*table)(const WindowShell& shell) = nullptr;
};

/// The views in the order of their tabs.
inline constexpr MainViewDesign kMainViews[] = {
    {MainView::Report, TextId::TabReport},
    {MainView::Bets, TextId::TabBets,
     [](const WindowShell& shell) -> const TableView* { return &shell.Bets(); }},
    {MainView::Numbers, TextId::TabNumbers,
     [](const WindowShell& shell) -> const TableView* { return &shell.Numbers().Table(); }},
};
inline constexpr int kMainViewCount = int(std::size(kMainViews));

/// The place of `view` in kMainViews, which is its tab's.
int ViewPlace(MainView view);
/// The entry of `view`.
const MainViewDesign& ViewDesign(MainView view);

/// The view after `current` (Ctrl+Tab), or before it (`backwards`, Ctrl+Shift+Tab); the last
/// is followed by the first.
MainView CycledView(MainView current, bool backwards);

} // namespace kolomir
