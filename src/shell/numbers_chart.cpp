// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/numbers_chart.h"

#include "report/decimal_text.h"
#include "report/format_general.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>

namespace kolomir {

namespace {

// Lays out a bar chart of how often each number was drawn, as shapes in pixel coordinates.
// NumbersChart makes a ChartMaker and calls Make, which takes the title and the legend off the
// top, reserves the labels' row at the bottom, lets Scale choose the count axis, and then adds
// grid, bars, axes and labels in painting order. The steps hand each other their results through
// the plot's four edges, scaleTop_, step_ and countLabels_, so their order matters: YOf and
// SlotLeft give right positions only once all four edges and the scale are set.
constexpr int kNumbers = kHighestNumber;

// At least one pixel, so a thin line never vanishes at a small scale: 1 at scale 0.4 rounds to 0
// and becomes 1, while 1 at scale 1.5 becomes 2.
int Scaled(double pixels, double scale) {
    return std::max(1, int(std::lround(pixels * scale)));
}

std::string Decimal(std::int64_t value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

// value × pixels / of, to the nearest pixel.
int Proportion(Extended value, int pixels, Extended of) {
    // `of` must not be 0; the callers pass kNumbers or scaleTop_, which is 1 or more.
    return int(std::lround(value * pixels / of));
}

// The chart's pieces in the order they are worked out: the rows of text at the top, the plot
// below them, the numbers' labels under it.
class ChartMaker {
public:
    // Keeps references to `stats` and `fonts` and a view of `separator`, so all three must outlive
    // the maker.
    ChartMaker(const NumberStats& stats, int width, int height, double scale,
               const ChartFonts& fonts, std::string_view separator)
        : stats_(stats), width_(width), height_(height), scale_(scale), fonts_(fonts),
          separator_(separator), margin_(Scaled(8, scale)), gap_(Scaled(4, scale)),
          thin_(Scaled(1, scale)), thick_(Scaled(2, scale)),
          labelHeight_(fonts.height(ShapeRole::AxisLabel)) {}

    // To be called once a maker: it moves top_ away, and Scale appends to countLabels_ without
    // clearing it.
    std::vector<ChartShape> Make() {
        int y = margin_;
        y = Title(y);
        y = Legend(y);
        // Half a label's height, rounded up, stays free above the plot, because the topmost count
        // is centred on its upper edge: a label 13 high reaches 6 pixels above it and 7 are kept.
        plotTop_ = y + (labelHeight_ + 1) / 2;
        plotBottom_ = height_ - margin_ - labelHeight_ - gap_ - thin_;
        if (plotBottom_ - plotTop_ < 1)
            return {};
        // Needs the plot's height for the step and sets plotLeft_ from the widest count label, so
        // the width can be tested only after it.
        Scale();
        plotRight_ = width_ - margin_;
        // Each number needs a slot of at least one pixel.
        if (plotRight_ - plotLeft_ < kNumbers)
            return {};
        // The list is painted from front to back: bars cover the grid, the expected line crosses
        // the bars, and the axes cover the bars' feet.
        std::vector<ChartShape> shapes = std::move(top_);
        Grid(shapes);
        Bars(shapes);
        Axes(shapes);
        NumberLabels(shapes);
        if (stats_.draws == 0)
            NoDraws(shapes);
        return shapes;
    }

private:
    ChartShape Text(ShapeRole role, std::string text, int x, int y) const {
        // Measured before the text is moved into the shape.
        const int width = fonts_.width(role, text);
        return {ShapeKind::Text, role, x, y, width, fonts_.height(role), std::move(text)};
    }

    int Title(int y) {
        const std::int64_t draws = stats_.draws;
        ChartShape title =
            Text(ShapeRole::Title,
                 Tr(TextId::ChartTitle, {Decimal(draws), Plural(TextId::DrawsWord, draws)}), 0, y);
        // A title too wide for the space between the margins is dropped and takes no height: the
        // legend then starts at the same y.
        if (title.width > width_ - 2 * margin_)
            return y;
        title.x = (width_ - title.width) / 2;
        top_.push_back(std::move(title));
        return y + fonts_.height(ShapeRole::Title) + gap_;
    }

    // A sample of each role in the chart that needs telling, and what it means; the items that
    // fit, in this order, centred in one row.
    int Legend(int y) {
        const int rowHeight = fonts_.height(ShapeRole::Legend);
        const int sample = Scaled(16, scale_);
        // No higher than the row, so centring it never gives a negative offset.
        const int square = std::min(Scaled(10, scale_), rowHeight);
        std::vector<std::vector<ChartShape>> items;
        if (stats_.draws > 0) {
            const int middle = y + (rowHeight - thick_) / 2;
            items.push_back(
                {{ShapeKind::Line, ShapeRole::Expected, 0, middle, sample, thick_, {}},
                 Text(ShapeRole::Legend,
                      Tr(TextId::ChartExpected, {FixedText(stats_.Expected(), 1, separator_)}), 0,
                      y)});
        }
        // The entries are indexed by the number itself, so the one at 0 belongs to no number and
        // is passed over.
        const bool anyAbsent = std::any_of(stats_.numbers.begin() + 1, stats_.numbers.end(),
                                           [](const NumberStat& n) { return LongAbsent(n); });
        if (anyAbsent) {
            items.push_back({{ShapeKind::Rectangle,
                              ShapeRole::BarAbsent,
                              0,
                              y + (rowHeight - square) / 2,
                              square,
                              square,
                              {}},
                             Text(ShapeRole::Legend,
                                  Tr(TextId::ChartLongAbsent, {Decimal(kLongAbsentDraws)}), 0, y)});
        }
        const int spacing = Scaled(16, scale_);
        int total = 0;
        std::size_t fitting = 0;
        // Each item is a sample followed by its text. The first item that does not fit ends the
        // row, even if a later one is narrower. Two items 100 and 120 wide with a spacing of 16
        // make a total of 236.
        for (const auto& item : items) {
            const int width = item[0].width + gap_ + item[1].width;
            const int widened = total + (total > 0 ? spacing : 0) + width;
            if (widened > width_ - 2 * margin_)
                break;
            total = widened;
            ++fitting;
        }
        if (fitting == 0)
            return y;
        // `total` holds spacing only between items, so the row is truly centred.
        int x = (width_ - total) / 2;
        for (std::size_t i = 0; i < fitting; ++i) {
            ChartShape sampleShape = items[i][0];
            ChartShape text = items[i][1];
            sampleShape.x = x;
            text.x = x + sampleShape.width + gap_;
            x = text.x + text.width + spacing;
            top_.push_back(std::move(sampleShape));
            top_.push_back(std::move(text));
        }
        return y + rowHeight + gap_;
    }

    // The counts the axis shows: steps of 1, 2 or 5 times a power of ten, the fewest that keep
    // two labels' heights between them; the top is the first step at or above every bar and the
    // expected line.
    void Scale() {
        std::int32_t highest = 0;
        for (int n = 1; n <= kNumbers; ++n)
            highest = std::max(highest, stats_.numbers[std::size_t(n)].drawn);
        // At least 1, which keeps scaleTop_ above 0 for the division in YOf even without draws.
        // The expected count is rounded up so that its line stays inside the plot.
        const auto reach = std::max<std::int64_t>(
            {1, highest, std::int64_t(std::ceil(double(stats_.Expected())))});
        const int plot = plotBottom_ - plotTop_;
        std::int64_t step = 1;
        // Tries 1, 2, 5, 10, 20, 50 and so on. With a reach of 130, labels 13 high and a plot of
        // 300, step 10 needs 13 ticks of 26 pixels, 338 in all, and fails; step 20 needs 7, or
        // 182, and is taken, which puts the top at 140. A step that covers the whole reach is
        // taken even without room, so the search ends.
        for (std::int64_t power = 1;; power *= 10) {
            bool found = false;
            for (const std::int64_t factor : {1, 2, 5}) {
                step = factor * power;
                const std::int64_t ticks = (reach + step - 1) / step;
                if (step >= reach || plot >= ticks * 2 * labelHeight_) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        scaleTop_ = (reach + step - 1) / step * step;
        step_ = step;
        // Without draws the counts have nothing to mark above 0.
        const std::int64_t highestLabel = stats_.draws == 0 ? 0 : scaleTop_;
        // The labels are made here without a position, as only their width matters yet; Grid
        // places them. The label at index i stands for i * step_.
        int widest = 0;
        for (std::int64_t value = 0; value <= highestLabel; value += step_) {
            countLabels_.push_back(Text(ShapeRole::AxisLabel, Decimal(value), 0, 0));
            widest = std::max(widest, countLabels_.back().width);
        }
        plotLeft_ = margin_ + widest + gap_ + thin_;
    }

    // Pixels grow downwards: 0 lies on plotBottom_ and scaleTop_ on plotTop_. With a top of 140
    // and a plot 280 high, a count of 70 lies 140 pixels above the bottom.
    int YOf(Extended value) const {
        return plotBottom_ - Proportion(value, plotBottom_ - plotTop_, Extended(scaleTop_));
    }

    // Each edge is rounded from the plot's left side rather than by adding up a rounded width, so
    // errors do not pile up and slot 45 ends exactly on plotRight_. In a plot 500 wide, slots 0 to
    // 3 are 11 pixels wide and slot 4, from 44 to 56, is 12.
    int SlotLeft(int slot) const {
        return plotLeft_ + Proportion(slot, plotRight_ - plotLeft_, kNumbers);
    }

    void Grid(std::vector<ChartShape>& shapes) {
        const int right = width_ - margin_;
        for (std::size_t i = 0; i < countLabels_.size(); ++i) {
            const std::int64_t value = std::int64_t(i) * step_;
            const int y = YOf(Extended(value));
            ChartShape& label = countLabels_[i];
            label.x = plotLeft_ - thin_ - gap_ - label.width;
            label.y = y - label.height / 2;
            // Labels two heights apart never meet; a forced single step may have them closer.
            if (i > 0 && label.y + label.height > countLabels_[i - 1].y)
                continue;
            // The count 0 gets a label but no grid line, as the horizontal axis lies there.
            if (value > 0)
                shapes.push_back(
                    {ShapeKind::Line, ShapeRole::Grid, plotLeft_, y, right - plotLeft_, thin_, {}});
            shapes.push_back(label);
        }
    }

    void Bars(std::vector<ChartShape>& shapes) const {
        for (int slot = 0; slot < kNumbers; ++slot) {
            const NumberStat& number = stats_.numbers[std::size_t(slot + 1)];
            const int left = SlotLeft(slot);
            // Taken from the next slot's edge, since slots can differ by a pixel. A room of 11
            // gives a space of 2 and a bar 9 wide; a room of 3 gives no space, and the bars touch.
            const int room = SlotLeft(slot + 1) - left;
            // A fifth of the slot between bars, once a slot is wide enough to spare it.
            const int space = room >= 4 ? std::max(1, room / 5) : 0;
            const int top = YOf(Extended(number.drawn));
            // There is one rectangle a number in any case; a number never drawn gets one of height
            // 0.
            shapes.push_back({ShapeKind::Rectangle,
                              LongAbsent(number) ? ShapeRole::BarAbsent : ShapeRole::Bar,
                              left + space / 2,
                              top,
                              room - space,
                              plotBottom_ - top,
                              {}});
        }
        // The line is held up so that its lower edge does not pass the axis's: with thin_ 1 and
        // thick_ 2 it starts at plotBottom_ - 1 or higher.
        if (stats_.draws > 0)
            shapes.push_back({ShapeKind::Line,
                              ShapeRole::Expected,
                              plotLeft_,
                              std::min(YOf(stats_.Expected()), plotBottom_ + thin_ - thick_),
                              plotRight_ - plotLeft_,
                              thick_,
                              {}});
    }

    void Axes(std::vector<ChartShape>& shapes) const {
        // Starts thin_ further left than the plot, which fills the corner below the vertical axis.
        shapes.push_back({ShapeKind::Line,
                          ShapeRole::Axis,
                          plotLeft_ - thin_,
                          plotBottom_,
                          plotRight_ - plotLeft_ + thin_,
                          thin_,
                          {}});
        shapes.push_back({ShapeKind::Line,
                          ShapeRole::Axis,
                          plotLeft_ - thin_,
                          plotTop_,
                          thin_,
                          plotBottom_ - plotTop_,
                          {}});
    }

    // Every number when there is room, else 1 and each fifth, tenth or fifteenth, else 1 and 45.
    void NumberLabels(std::vector<ChartShape>& shapes) const {
        const int y = plotBottom_ + thin_ + gap_;
        const int least = gap_;
        for (const int every : {1, 5, 10, 15, kNumbers}) {
            // Collected apart from `shapes`, so an attempt that fails leaves nothing behind. With
            // slots of 11 pixels, a gap of 4 and two-digit labels 14 wide, 10 and 11 would need 18
            // between their middles, so every fifth number is tried next. If not even 1 and 45
            // fit, the bars stay unlabelled.
            std::vector<ChartShape> labels;
            bool fits = true;
            for (int n = 1; n <= kNumbers && fits; ++n) {
                if (n != 1 && n % every != 0)
                    continue;
                ChartShape label = Text(ShapeRole::AxisLabel, Decimal(n), 0, y);
                const int middle = (SlotLeft(n - 1) + SlotLeft(n)) / 2;
                // Into the margin rather than off its bar; never left of the axis, where the
                // counts stand.
                label.x = std::clamp(middle - label.width / 2, plotLeft_,
                                     std::max(plotLeft_, width_ - label.width));
                // The clamp above cannot help a label wider than the space right of the axis, so
                // the right edge is tested too.
                fits = label.x + label.width <= width_ &&
                       (labels.empty() || labels.back().x + labels.back().width + least <= label.x);
                labels.push_back(std::move(label));
            }
            if (fits) {
                shapes.insert(shapes.end(), labels.begin(), labels.end());
                return;
            }
        }
    }

    void NoDraws(std::vector<ChartShape>& shapes) const {
        ChartShape note = Text(ShapeRole::Note, std::string(Tr(TextId::ChartNoDraws)), 0, 0);
        // Left out rather than cut when it is larger than the plot.
        if (note.width > plotRight_ - plotLeft_ || note.height > plotBottom_ - plotTop_)
            return;
        note.x = plotLeft_ + (plotRight_ - plotLeft_ - note.width) / 2;
        note.y = plotTop_ + (plotBottom_ - plotTop_ - note.height) / 2;
        shapes.push_back(std::move(note));
    }

    const NumberStats& stats_;
    const int width_;
    const int height_;
    const double scale_;
    const ChartFonts& fonts_;
    const std::string_view separator_;
    const int margin_;
    const int gap_;
    const int thin_;
    const int thick_;
    const int labelHeight_;
    std::vector<ChartShape> top_; // the title and the legend
    std::vector<ChartShape> countLabels_;
    std::int64_t scaleTop_ = 1;
    std::int64_t step_ = 1;
    int plotTop_ = 0;
    int plotBottom_ = 0;
    int plotLeft_ = 0;
    int plotRight_ = 0;
};

} // namespace

// The roles that leave the switch by `break`, the axes and the texts, are black.
Rgb ChartColour(ShapeRole role) {
    switch (role) {
    case ShapeRole::Bar:
        return {70, 110, 180};
    case ShapeRole::BarAbsent:
        return {200, 120, 30};
    case ShapeRole::Expected:
        return {255, 0, 0};
    case ShapeRole::Grid:
        return {225, 225, 225};
    case ShapeRole::Axis:
    case ShapeRole::Title:
    case ShapeRole::Legend:
    case ShapeRole::AxisLabel:
    case ShapeRole::Note:
        break;
    }
    return {0, 0, 0};
}

// The maker lives only within this expression, while the arguments it refers to still exist.
std::vector<ChartShape> NumbersChart(const NumberStats& stats, int width, int height, double scale,
                                     const ChartFonts& fonts, std::string_view decimalSeparator) {
    return ChartMaker(stats, width, height, scale, fonts, decimalSeparator).Make();
}

} // namespace kolomir
