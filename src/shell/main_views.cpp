// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_views.h"

namespace kolomir {

int ViewPlace(MainView view) {
    for (int place = 0; place < kMainViewCount; ++place)
        if (kMainViews[place].id == view)
            return place;
    // Every MainView has its entry; the first view stands in for a value that is none.
    return 0;
}

const MainViewDesign& ViewDesign(MainView view) {
    return kMainViews[ViewPlace(view)];
}

MainView CycledView(MainView current, bool backwards) {
    const int step = backwards ? kMainViewCount - 1 : 1;
    return kMainViews[(ViewPlace(current) + step) % kMainViewCount].id;
}

} // namespace kolomir
