// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fitted_picture.h"

namespace kolomir {

QPixmap FittedPicture(const QString& name, QSize frame, qreal ratio) {
    QPixmap picture;
    if (ratio > 1)
        picture.load(QString(name).replace(QLatin1String(".png"), QLatin1String("@2x.png")));
    // Also the way back when the double-size picture cannot be loaded.
    if (picture.isNull())
        picture.load(name);
    // Scaled in device pixels: a 100 by 50 frame at ratio 1.5 gives at most 150 by 75, drawn at
    // 100 by 50 once the ratio is set.
    QPixmap fitted = picture.scaled(frame * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

} // namespace kolomir
