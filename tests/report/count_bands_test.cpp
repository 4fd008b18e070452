// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/count_bands.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kolomir {
namespace {

using Counters = std::array<std::int32_t, kBandCount>;

// Each drawn number from 1 to 45 adds 2 in all: both to one band, or 1 to each of two neighbours
// when they share it. So 23 drawn twice gives 2 and 2, and six numbers on the scale total 12.
struct BandCase {
    const char* name;
    DrawRow draw;
    Counters counters;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.name;
}

class CountBandsTest : public ::testing::TestWithParam<BandCase> {
protected:
    std::unique_ptr<Model> model = std::make_unique<Model>();
};

TEST_P(CountBandsTest, GivesTheCountersOfTheDraw) {
    const BandCase& c = GetParam();
    CountBands(*model, c.draw);
    EXPECT_EQ(model->BandCounters, c.counters);
}

TEST_P(CountBandsTest, IgnoresTheOrderOfTheNumbers) {
    const BandCase& c = GetParam();
    DrawRow draw = c.draw;
    // next_permutation ends after the highest order, so only a sorted start reaches them all: 720
    // for six different numbers, 360 when 45 is there twice.
    std::sort(draw.begin(), draw.end());
    do {
        CountBands(*model, draw);
        ASSERT_EQ(model->BandCounters, c.counters) << ::testing::PrintToString(draw);
    } while (std::next_permutation(draw.begin(), draw.end()));
}

TEST_P(CountBandsTest, KeepsNothingOfTheDrawBefore) {
    const BandCase& c = GetParam();
    // Here 8, 23 and 38 are each shared by two bands and together leave all six counters above
    // zero, so a counter that is not reset shows up.
    CountBands(*model, {8, 23, 38, 45, 1, 16});
    CountBands(*model, c.draw);
    EXPECT_EQ(model->BandCounters, c.counters);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CountBandsTest,
    ::testing::Values(
        BandCase{"AllInTheFirstBand", {1, 2, 3, 4, 5, 6}, {12, 0, 0, 0, 0, 0}},
        BandCase{"BandEdges", {8, 15, 16, 22, 23, 45}, {1, 3, 5, 1, 0, 2}},
        BandCase{"SharedNumbersSplit", {7, 8, 30, 31, 37, 38}, {3, 1, 0, 2, 5, 1}},
        BandCase{"WorkedExampleDraw", {3, 11, 25, 29, 38, 40}, {2, 2, 0, 4, 1, 3}},
        BandCase{"OutsideTheScaleAndTwice", {0, 46, -5, 45, 45, 1}, {2, 0, 0, 0, 0, 4}},
        BandCase{"SharedNumberTwice", {23, 23, 100, 0, -1, 2147483647}, {0, 0, 2, 2, 0, 0}}),
    test::CaseName());

} // namespace
} // namespace kolomir
