// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_layout.h"

#include <algorithm>

namespace kolomir {

MainWindowLayout LayOutMainWindow(ClientSize client, ClientSize defaultClient) {
    const int wider = std::max(0, client.width - defaultClient.width);
    const int taller = std::max(0, client.height - defaultClient.height);
    const MainWindowDesign& design = kMainWindow;
    MainWindowLayout layout;
    layout.banner = design.banner.frame;
    layout.tabs = kTabsFrame;
    layout.tabs.width += wider;
    layout.view = design.report.frame;
    layout.view.width += wider;
    layout.view.height += taller;
    layout.show = design.show.frame;
    layout.show.left += wider;
    layout.shablon = design.shablon.frame;
    layout.shablon.left += wider;
    return layout;
}

namespace {

// The blank between two parts.
int Gap(int lineHeight) {
    return std::max(4, lineHeight / 2);
}

// The pairs' lists: a heading and ten pairs.
int PairsHeight(int lineHeight) {
    return 11 * lineHeight;
}

// Wide enough for the table beside the pairs and the summary.
bool Wide(int width, int lineHeight) {
    return width >= 52 * lineHeight;
}

// The left column of a wide area.
int LeftWidth(int width, int lineHeight) {
    return width / 2 - Gap(lineHeight) / 2;
}

} // namespace

int NumbersSummaryWidth(int width, int lineHeight) {
    if (!Wide(width, lineHeight))
        return width;
    return width - LeftWidth(width, lineHeight) - Gap(lineHeight);
}

NumbersLayout LayOutNumbers(int width, int height, int lineHeight, int summaryHeight) {
    const int gap = Gap(lineHeight);
    // The chart and the table each get two fifths of the view, but never so little that the
    // bars or ten of the table's rows cannot be read.
    const int least = 12 * lineHeight;
    const int part = std::max(least, height * 2 / 5);
    NumbersLayout layout;
    layout.chart = {0, 0, width, part};
    const int below = part + gap;
    if (Wide(width, lineHeight)) {
        const int left = LeftWidth(width, lineHeight);
        layout.table = {0, below, left, std::max(least, height - below)};
        const int right = left + gap;
        const int rightWidth = width - right;
        const int half = rightWidth / 2 - gap / 2;
        layout.pairsMost = {right, below, half, PairsHeight(lineHeight)};
        layout.pairsLeast = {right + half + gap, below, rightWidth - half - gap,
                             PairsHeight(lineHeight)};
        layout.summary = {right, below + PairsHeight(lineHeight) + gap, rightWidth, summaryHeight};
    } else {
        layout.table = {0, below, width, part};
        const int pairsTop = below + part + gap;
        const int half = width / 2 - gap / 2;
        layout.pairsMost = {0, pairsTop, half, PairsHeight(lineHeight)};
        layout.pairsLeast = {half + gap, pairsTop, width - half - gap, PairsHeight(lineHeight)};
        layout.summary = {0, pairsTop + PairsHeight(lineHeight) + gap, width, summaryHeight};
    }
    layout.height = std::max(layout.table.top + layout.table.height,
                             layout.summary.top + layout.summary.height);
    return layout;
}

} // namespace kolomir
