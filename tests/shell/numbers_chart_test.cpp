// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's shapes for two sizes and two scales: bars in proportion, the expected line at its
// count, the long-absent marked, everything inside the area and no text over another.

#include "shell/numbers_chart.h"
#include "text/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kolomir {
namespace {

// Fonts of fixed advances, as large as the scale makes them: 7 pixels a character for the
// title, 6 for the rest; lines 16 and 13 high.
ChartFonts Fonts(double scale) {
    ChartFonts fonts;
    fonts.width = [scale](ShapeRole role, std::string_view text) {
        long characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return int(std::lround(double(characters) * (role == ShapeRole::Title ? 7 : 6) * scale));
    };
    fonts.height = [scale](ShapeRole role) {
        return int(std::lround((role == ShapeRole::Title ? 16 : 13) * scale));
    };
    return fonts;
}

// A hundred draws with counts from 5 to 24; every ninth number last came up 30 draws ago.
NumberStats Story() {
    NumberStats stats;
    stats.draws = 100;
    for (int n = 1; n <= kHighestNumber; ++n) {
        NumberStat& number = stats.numbers[std::size_t(n)];
        number.drawn = 5 + (n * 7) % 20;
        number.drawsSince = n % 9 == 0 ? 30 : n % 5;
        number.lastDraw = 100 - number.drawsSince;
    }
    return stats;
}

std::vector<ChartShape> Of(const std::vector<ChartShape>& shapes, ShapeKind kind) {
    std::vector<ChartShape> found;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(found),
                 [kind](const ChartShape& s) { return s.kind == kind; });
    return found;
}

// The bars: the rectangles standing on the axis, which the legend's sample does not.
std::vector<ChartShape> Bars(const std::vector<ChartShape>& shapes) {
    int bottom = 0;
    for (const ChartShape& s : shapes)
        if (s.kind == ShapeKind::Rectangle)
            bottom = std::max(bottom, s.y + s.height);
    std::vector<ChartShape> bars;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(bars), [&](const ChartShape& s) {
        return s.kind == ShapeKind::Rectangle && s.y + s.height == bottom &&
               (s.role == ShapeRole::Bar || s.role == ShapeRole::BarAbsent);
    });
    return bars;
}

// What holds for a chart of any size: every shape inside the area, no text over another.
void ExpectInsideAndApart(const std::vector<ChartShape>& shapes, int width, int height) {
    for (const ChartShape& s : shapes) {
        EXPECT_GE(s.x, 0) << s.text;
        EXPECT_GE(s.y, 0) << s.text;
        EXPECT_GE(s.width, 0) << s.text;
        EXPECT_GE(s.height, 0) << s.text;
        EXPECT_LE(s.x + s.width, width) << s.text << " at " << s.x;
        EXPECT_LE(s.y + s.height, height) << s.text << " at " << s.y;
    }
    const std::vector<ChartShape> texts = Of(shapes, ShapeKind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ChartShape& a = texts[i];
            const ChartShape& b = texts[j];
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "'" << a.text << "' and '" << b.text << "'";
        }
}

struct ChartCase {
    int width; ///< at 96 dpi
    int height;
    double scale;
    int labelEvery; ///< which numbers are labelled
};

class Chart : public testing::TestWithParam<ChartCase> {};

TEST_P(Chart, DrawsEachNumberInProportionWithTheExpectedLineAndLabelsApart) {
    const ChartCase& c = GetParam();
    const int width = int(c.width * c.scale);
    const int height = int(c.height * c.scale);
    const NumberStats stats = Story();
    const std::vector<ChartShape> shapes =
        NumbersChart(stats, width, height, c.scale, Fonts(c.scale));
    ExpectInsideAndApart(shapes, width, height);

    const std::vector<ChartShape> bars = Bars(shapes);
    ASSERT_EQ(bars.size(), std::size_t(kHighestNumber));
    const int bottom = bars[0].y + bars[0].height;
    int tallest = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const NumberStat& number = stats.numbers[i + 1];
        EXPECT_EQ(bars[i].role, number.drawsSince >= 23 ? ShapeRole::BarAbsent : ShapeRole::Bar)
            << "number " << i + 1;
        EXPECT_EQ(bars[i].y + bars[i].height, bottom);
        EXPECT_GE(bars[i].width, 1);
        if (i > 0) {
            EXPECT_LE(bars[i - 1].x + bars[i - 1].width, bars[i].x) << "apart, in order";
        }
        tallest = std::max(tallest, bars[i].height);
    }
    // The tallest bar is the largest count, 24; every other is in proportion within a pixel.
    const double perDraw = tallest / 24.0;
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i].height, stats.numbers[i + 1].drawn * perDraw, 1.0) << i + 1;
    // The bars use most of the height they are given.
    EXPECT_GT(tallest, height / 3);

    std::vector<ChartShape> expected;
    for (const ChartShape& s : Of(shapes, ShapeKind::Line))
        if (s.role == ShapeRole::Expected)
            expected.push_back(s);
    ASSERT_FALSE(expected.empty());
    const ChartShape line = *std::max_element(
        expected.begin(), expected.end(),
        [](const ChartShape& a, const ChartShape& b) { return a.width < b.width; });
    EXPECT_NEAR(bottom - line.y, double(stats.Expected()) * perDraw, 1.0);
    EXPECT_LE(line.x, bars.front().x);
    EXPECT_GE(line.x + line.width, bars.back().x + bars.back().width);

    // The numbers under the bars, each centred under its own.
    std::vector<int> labelled;
    for (const ChartShape& s : Of(shapes, ShapeKind::Text)) {
        if (s.role != ShapeRole::AxisLabel || s.y < bottom)
            continue;
        const int number = std::stoi(s.text);
        labelled.push_back(number);
        const ChartShape& bar = bars[std::size_t(number - 1)];
        EXPECT_NEAR(s.x + s.width / 2.0, bar.x + bar.width / 2.0, 1.5 * c.scale) << number;
    }
    std::vector<int> every;
    for (int n = 1; n <= kHighestNumber; ++n)
        if (n == 1 || n % c.labelEvery == 0)
            every.push_back(n);
    EXPECT_EQ(labelled, every);

    const auto title = std::find_if(shapes.begin(), shapes.end(),
                                    [](const ChartShape& s) { return s.role == ShapeRole::Title; });
    ASSERT_NE(title, shapes.end());
    EXPECT_EQ(title->text, "How often each number was drawn in 100 draws");
}

INSTANTIATE_TEST_SUITE_P(TwoSizesTwoScales, Chart,
                         testing::Values(ChartCase{900, 320, 1.0, 1}, ChartCase{900, 320, 2.0, 1},
                                         ChartCase{330, 220, 1.0, 5}, ChartCase{330, 220, 2.0, 5}));

TEST(Chart, AnEmptyHistoryHasItsAxesAndSaysSo) {
    for (const double scale : {1.0, 2.0}) {
        const int width = int(500 * scale);
        const int height = int(250 * scale);
        const std::vector<ChartShape> shapes =
            NumbersChart(NumberStats{}, width, height, scale, Fonts(scale));
        ExpectInsideAndApart(shapes, width, height);
        const std::vector<ChartShape> bars = Bars(shapes);
        ASSERT_EQ(bars.size(), std::size_t(kHighestNumber));
        for (const ChartShape& bar : bars) {
            EXPECT_EQ(bar.role, ShapeRole::Bar);
            EXPECT_EQ(bar.height, 0);
        }
        std::multiset<std::string> texts;
        std::size_t axes = 0;
        for (const ChartShape& s : shapes) {
            EXPECT_NE(s.role, ShapeRole::Expected);
            EXPECT_NE(s.role, ShapeRole::Legend);
            axes += s.role == ShapeRole::Axis;
            if (s.kind == ShapeKind::Text && s.role != ShapeRole::AxisLabel)
                texts.insert(s.text);
        }
        EXPECT_EQ(axes, 2u);
        EXPECT_EQ(texts, (std::multiset<std::string>{"How often each number was drawn in 0 draws",
                                                     "No draws in the history"}));
    }
}

TEST(Chart, KeepsEveryShapeInsideAndEveryTextApartAtAnySize) {
    const NumberStats stats = Story();
    for (const double scale : {1.0, 1.25, 2.0})
        for (const int width : {0, 30, 60, 120, 200, 333, 640, 1500})
            for (const int height : {0, 20, 45, 90, 150, 400}) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " at " +
                             std::to_string(scale));
                const std::vector<ChartShape> shapes =
                    NumbersChart(stats, width, height, scale, Fonts(scale));
                ExpectInsideAndApart(shapes, width, height);
                // Bars a pixel wide at least, or none at all.
                const std::vector<ChartShape> bars = Bars(shapes);
                EXPECT_TRUE(bars.empty() || bars.size() == std::size_t(kHighestNumber));
            }
}

TEST(Chart, SpeaksTheCurrentLanguage) {
    UseLanguage(Language::Russian);
    const std::vector<ChartShape> shapes = NumbersChart(Story(), 900, 320, 1.0, Fonts(1.0), ",");
    UseLanguage(Language::English);
    std::set<std::string> texts;
    for (const ChartShape& s : shapes)
        if (s.role == ShapeRole::Title || s.role == ShapeRole::Legend)
            texts.insert(s.text);
    EXPECT_EQ(texts,
              (std::set<std::string>{"Сколько раз выпадало каждое число за 100 тиражей",
                                     "ожидалось: 13,3", "давно не выпадали: от 23 тиражей"}));
}

// The legend tells the bars, the long-absent bars and the expected line apart by colour alone,
// and nothing is painted in the background's colour, where it would not show.
TEST(Chart, ColoursTellTheRolesApartAndStandOutOfTheBackground) {
    const ShapeRole told[] = {ShapeRole::Bar, ShapeRole::BarAbsent, ShapeRole::Expected,
                              ShapeRole::Grid};
    std::set<std::tuple<int, int, int>> colours{
        {kChartBackground.red, kChartBackground.green, kChartBackground.blue}};
    for (const ShapeRole role : told) {
        const Rgb colour = ChartColour(role);
        EXPECT_TRUE(colours.insert({colour.red, colour.green, colour.blue}).second) << int(role);
    }
    for (const ChartShape& shape : NumbersChart(Story(), 900, 320, 1.0, Fonts(1.0)))
        EXPECT_NE(shape.Colour(), kChartBackground) << shape.text;
}

} // namespace
} // namespace kolomir
