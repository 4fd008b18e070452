// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace kolomir {

/// The picture of the resource `name` (":/pictures/about.png") shrunk or grown to fit `frame`
/// with its proportions kept, for a screen of `ratio` pixels a window pixel. On a scaled screen
/// it is made from the picture of twice the size beside it ("about@2x.png"), so it stays sharp.
QPixmap FittedPicture(const QString& name, QSize frame, qreal ratio);

} // namespace kolomir
