// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir {
namespace {

int Right(const Frame& f) {
    return f.left + f.width;
}
int Bottom(const Frame& f) {
    return f.top + f.height;
}

bool Overlap(const Frame& a, const Frame& b) {
    return a.left < Right(b) && b.left < Right(a) && a.top < Bottom(b) && b.top < Bottom(a);
}

std::string Text(const Frame& f) {
    return std::to_string(f.left) + "," + std::to_string(f.top) + " " + std::to_string(f.width) +
           "x" + std::to_string(f.height);
}

// The client areas the two toolkits give the window at its default outer size: Qt's holds no
// frame, Windows' loses its frame and menu bar.
const ClientSize kDefaults[] = {{500, 526}, {484, 491}};

TEST(MainWindowLayout, AtTheDefaultSizeOrSmallerEveryControlStandsWhereTheDesignPutsIt) {
    for (const ClientSize base : kDefaults) {
        for (const ClientSize client : {base, ClientSize{base.width - 50, base.height - 80}}) {
            const MainWindowLayout layout = LayOutMainWindow(client, base);
            const std::string at =
                std::to_string(client.width) + "x" + std::to_string(client.height);
            EXPECT_EQ(layout.view, kMainWindow.report.frame) << at << ": " << Text(layout.view);
            EXPECT_EQ(layout.show, kMainWindow.show.frame) << at;
            EXPECT_EQ(layout.shablon, kMainWindow.shablon.frame) << at;
            EXPECT_EQ(layout.banner, kMainWindow.banner.frame) << at;
            // The tabs sit on the report area, below the banner, as wide as the area.
            EXPECT_EQ(Bottom(layout.tabs), layout.view.top) << at;
            EXPECT_GE(layout.tabs.top, Bottom(layout.banner)) << at;
            EXPECT_GE(layout.tabs.height, 18) << at;
            EXPECT_EQ(layout.tabs.left, layout.view.left) << at;
            EXPECT_EQ(layout.tabs.width, layout.view.width) << at;
        }
    }
}

TEST(MainWindowLayout, ALargerWindowGrowsTheViewAndKeepsTheButtonsAtTheTopRight) {
    struct Case {
        ClientSize client;
        int wider;
        int taller;
    };
    const Case cases[] = {{{800, 700}, 300, 174},
                          {{1920, 1000}, 1420, 474},
                          {{500, 900}, 0, 374},
                          {{700, 526}, 200, 0}};
    const ClientSize base = kDefaults[0];
    for (const Case& c : cases) {
        const MainWindowLayout layout = LayOutMainWindow(c.client, base);
        const std::string at =
            std::to_string(c.client.width) + "x" + std::to_string(c.client.height);
        const Frame design = kMainWindow.report.frame;
        EXPECT_EQ(layout.view, (Frame{design.left, design.top, design.width + c.wider,
                                      design.height + c.taller}))
            << at << ": " << Text(layout.view);
        // The blanks to the right and below stay as they were at the default size.
        EXPECT_EQ(c.client.width - Right(layout.show), base.width - Right(kMainWindow.show.frame))
            << at;
        EXPECT_EQ(c.client.height - Bottom(layout.view),
                  base.height - Bottom(kMainWindow.report.frame))
            << at;
        EXPECT_EQ(layout.show.top, kMainWindow.show.frame.top) << at;
        EXPECT_EQ(layout.shablon.top, kMainWindow.shablon.frame.top) << at;
        EXPECT_EQ(layout.shablon.left - layout.show.left,
                  kMainWindow.shablon.frame.left - kMainWindow.show.frame.left)
            << at;
        EXPECT_FALSE(Overlap(layout.view, layout.show)) << at;
        EXPECT_FALSE(Overlap(layout.tabs, layout.banner)) << at;
        EXPECT_EQ(layout.tabs.width, layout.view.width) << at;
        EXPECT_EQ(Bottom(layout.tabs), layout.view.top) << at;
    }
}

// Whatever the area, the parts never cover one another, stay within its width, and the whole's
// height reaches the lowest of them; the summary is as wide as it was wrapped for.
TEST(NumbersLayout, StacksANarrowAreaAndPutsAWideOnesTableBesideThePairs) {
    struct Case {
        int width;
        int height;
        bool beside;
        bool scrolls;
    };
    const int line = 13;
    const int summary = 90;
    const Case cases[] = {{329, 337, false, true}, {1400, 860, true, false}};
    for (const Case& c : cases) {
        const NumbersLayout layout = LayOutNumbers(c.width, c.height, line, summary);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::vector<Frame> parts = {layout.chart, layout.table, layout.pairsMost,
                                          layout.pairsLeast, layout.summary};
        int lowest = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].left, 0) << at << " part " << i;
            EXPECT_LE(Right(parts[i]), c.width) << at << " part " << i;
            EXPECT_GT(parts[i].width, 0) << at << " part " << i;
            lowest = std::max(lowest, Bottom(parts[i]));
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(parts[i], parts[j]))
                    << at << ": " << Text(parts[i]) << " covers " << Text(parts[j]);
        }
        EXPECT_EQ(layout.height, lowest) << at;
        EXPECT_EQ(layout.height > c.height, c.scrolls) << at << ": " << layout.height;
        EXPECT_EQ(layout.chart.top, 0) << at;
        EXPECT_EQ(layout.chart.width, c.width) << at;
        // Ten of the table's rows and a heading and ten pairs always fit.
        EXPECT_GE(layout.table.height, 11 * line) << at;
        EXPECT_GE(layout.pairsMost.height, 11 * line) << at;
        EXPECT_EQ(layout.pairsMost.top, layout.pairsLeast.top) << at;
        EXPECT_EQ(layout.summary.width, NumbersSummaryWidth(c.width, line)) << at;
        EXPECT_EQ(layout.summary.height, summary) << at;
        EXPECT_EQ(layout.pairsMost.top == layout.table.top, c.beside) << at;
    }
}

} // namespace
} // namespace kolomir
