// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart of the Numbers view as a list of shapes, the same for every toolkit: a bar per
// number 1..45 as high as the draws that held it, the count a fair draw gives as a line across,
// the long-absent numbers' bars marked, the axes and their labels, a title and a legend. Each
// front end paints the list in order, mapping each role to its colour and font; positions are
// whole device pixels, so both toolkits put every edge on the same pixel.

#include "report/number_stats.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// A number is long absent when the draws since it last came up are more than three times the
/// 7.5 draws a number waits on average (45 numbers, six drawn): 23 draws or more. A fair draw
/// leaves a given number out that long 3.7% of the time ((39/45)^23), so about one or two of
/// the 45 at any moment.
inline constexpr std::int32_t kLongAbsentDraws = 3 * kHighestNumber / 6 + 1;

/// Whether `number` has been absent long (kLongAbsentDraws): never for a history shorter than
/// that, where no number can have been.
inline bool LongAbsent(const NumberStat& number) {
    return number.drawsSince >= kLongAbsentDraws;
}

enum class ShapeKind {
    Rectangle, ///< filled
    Line,      ///< filled too: a straight line as thick as the rectangle's narrow side
    Text,      ///< drawn with the top-left corner of its first line at x, y
};

/// What a shape shows, which the front end maps to a colour and, for a text, a font.
enum class ShapeRole {
    Title,     ///< text
    Legend,    ///< text beside a sample of the role it explains
    Grid,      ///< faint line across at a labelled count
    Bar,       ///< a number's draws
    BarAbsent, ///< a long-absent number's draws; also its sample in the legend
    Expected,  ///< the count a fair draw gives; also its sample in the legend
    Axis,      ///< the axes' lines
    AxisLabel, ///< a number under its bar, a count beside the grid
    Note,      ///< in place of the bars when there is nothing to show
};

/// A colour as a screen shows it: red, green and blue, 0..255 each.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

/// The chart's area behind the shapes.
inline constexpr Rgb kChartBackground{255, 255, 255};

/// The colour of the shapes of `role`: a rectangle's or a line's fill, a text's ink. The
/// expected count is the report's red.
Rgb ChartColour(ShapeRole role);

struct ChartShape {
    ShapeKind kind = ShapeKind::Rectangle;
    ShapeRole role = ShapeRole::Bar;
    /// The box: [x, x + width) × [y, y + height), inside the chart's area. A text's box is as
    /// wide as ChartFonts measured it and as high as its font's line.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text; ///< UTF-8, for a text
    /// The colour it is painted in: ChartColour of its role.
    Rgb Colour() const { return ChartColour(role); }
    bool operator==(const ChartShape&) const = default;
};

/// What the front end's fonts measure, in device pixels: a text's width and a line's height in
/// the font of a role (Title, Legend, AxisLabel, Note).
struct ChartFonts {
    std::function<int(ShapeRole role, std::string_view text)> width;
    std::function<int(ShapeRole role)> height;
};

/// The chart of `stats` for an area of `width` × `height` device pixels at `scale` (1.0 at
/// 96 dpi, 2.0 at 192): shapes to paint in order, later over earlier. Every number is labelled
/// when the labels leave room between them, else 1 and every fifth, tenth or fifteenth; no two
/// texts overlap, and a text that finds no room is left out. An area too small for a bar a
/// pixel wide and high gets no shapes. Fractions are written with `decimalSeparator`.
std::vector<ChartShape> NumbersChart(const NumberStats& stats, int width, int height, double scale,
                                     const ChartFonts& fonts,
                                     std::string_view decimalSeparator = ".");

} // namespace kolomir
