// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/fairness.h"

#include "report/decimal_text.h"

namespace kolomir {

// Picks one sentence by testing the cases in order: no draws, too few draws, then falling p-value
// limits. The early returns keep the p-value out of the verdict until there are enough draws.
std::string FairnessVerdict(const NumberStats& stats, const FairnessTest& test,
                            std::string_view separator, Language language) {
    if (stats.draws == 0)
        return std::string(TextIn(language, TextId::FairnessNoDraws));
    if (!test.enoughDraws)
        return TextIn(language, TextId::FairnessTooFew, {std::to_string(kDrawsForFairness)});
    // A p-value of 0.0314 becomes "3.1%" and gets the uneven verdict.
    const std::string share = ChanceText(test.pValue * 100, 2, separator, language) + "%";
    if (test.pValue >= 0.05L)
        return TextIn(language, TextId::FairnessEven, {share});
    if (test.pValue >= 0.001L)
        return TextIn(language, TextId::FairnessUneven, {share});
    return std::string(TextIn(language, TextId::FairnessFarUneven));
}

} // namespace kolomir
