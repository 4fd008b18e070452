// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_views.h"

#include <gtest/gtest.h>

namespace kolomir {
namespace {

// Holds kMainViews to one tab order, Report, Bets, Numbers, through the views' places, the steps
// between them and their captions.
TEST(MainViews, CtrlTabCyclesThroughTheTabsBothWays) {
    // Entry i is the view reached from tab i, so the last entry wraps round to Report.
    const MainView forward[] = {MainView::Bets, MainView::Numbers, MainView::Report};
    const MainView backward[] = {MainView::Numbers, MainView::Report, MainView::Bets};
    for (int i = 0; i < kMainViewCount; ++i) {
        EXPECT_EQ(ViewPlace(kMainViews[i].id), i);
        EXPECT_EQ(CycledView(kMainViews[i].id, false), forward[i]) << i;
        EXPECT_EQ(CycledView(kMainViews[i].id, true), backward[i]) << i;
    }
}

TEST(MainViews, TabsAreCaptionedInBothLanguages) {
    const char* english[] = {"Report", "Bets", "Numbers"};
    const char* russian[] = {"Отчёт", "Ставки", "Числа"};
    for (int i = 0; i < kMainViewCount; ++i)
        EXPECT_EQ(kMainViews[i].caption.Text(), english[i]);
    UseLanguage(Language::Russian);
    for (int i = 0; i < kMainViewCount; ++i)
        EXPECT_EQ(kMainViews[i].caption.Text(), russian[i]);
    // The language would otherwise stay Russian after this test, and other tests expect English
    // without setting it.
    UseLanguage(Language::English);
}

} // namespace
} // namespace kolomir
