// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window's controls stand at any size, and which of its views shows: the same
// for every toolkit. At the window's default size every control stands where the design puts
// it; a larger window gives its extra room to the view area, and "Show" and "Шаблон" move with
// the right edge. The views are picked by a tab bar above the view area.

#include "shell/window_design.h"
#include "text/texts.h"

namespace kolomir {

/// The views of the main window; main_views.h lists them.
enum class MainView { Report, Bets, Numbers };

/// The tab bar's name, as tests find it.
inline constexpr std::string_view kViewTabsName = "Tabs_Views";

/// A size in pixels at 96 dpi.
struct ClientSize {
    int width = 0;
    int height = 0;
};

/// The main window's controls at one size of its client area.
struct MainWindowLayout {
    Frame banner;
    Frame tabs;
    /// The view area: the report area, the Bets table or the Numbers view.
    Frame view;
    Frame show;
    Frame shablon;
};

/// The tab bar's place at the design size: in the gap between the banner and the report area.
inline constexpr Frame kTabsFrame{16, 69, 329, 19};

/// The controls for a client area of `client`, where the window at its default outer size has
/// a client area of `defaultClient` (the toolkits' frames and menu bars differ). A client area
/// no larger than the default one gives the design's places; a smaller one hides the excess
/// rather than squeeze the report area.
MainWindowLayout LayOutMainWindow(ClientSize client, ClientSize defaultClient);

/// The parts of the Numbers view, in the view's own pixels from its top-left corner.
struct NumbersLayout {
    Frame chart;
    Frame table;
    /// The pairs drawn together most often, and least often, each a heading and ten lines.
    Frame pairsMost;
    Frame pairsLeast;
    Frame summary;
    /// The height of the whole: more than the view's, and the view scrolls.
    int height = 0;
};

/// The Numbers view for an area `width` × `height`, text lines `lineHeight` high and a summary
/// of `summaryHeight` at the summary's width (NumbersSummaryWidth). A wide area puts the pairs
/// and the summary beside the table; a narrow one stacks everything under the chart, and then
/// scrolls.
NumbersLayout LayOutNumbers(int width, int height, int lineHeight, int summaryHeight);
/// The width the summary is wrapped at in an area `width` wide.
int NumbersSummaryWidth(int width, int lineHeight);

} // namespace kolomir
