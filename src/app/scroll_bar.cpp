// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scroll_bar.h"

#include <QScrollBar>

namespace kolomir {

void ShowScroll(QScrollBar* bar, const ScrollModel& model) {
    const ScrollBarRange range = model.Bar();
    bar->setRange(0, range.last);
    bar->setPageStep(range.page);
    bar->setSingleStep(model.Line());
    bar->setValue(range.position);
}

} // namespace kolomir
