// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/draws_message.h"

#include "text/texts.h"

namespace kolomir {

namespace {

// Turns a DrawsMessage into a sentence from the catalogue: DrawsText writes the message's numbers
// as text, then picks by id the catalogue entry and the values that fill it, in the order that
// entry takes them. The wording stays in the catalogue, so a new id needs a case here, an entry
// there and the same order of values in both. Drawn numbers go in as one value, separated by
// spaces.
std::string Numbers(const DrawRow& numbers) {
    std::string text;
    for (const std::int32_t number : numbers)
        text.append(text.empty() ? "" : " ").append(std::to_string(number));
    return text;
}

} // namespace

// The checker counts its problems with this, so an id added to the enum counts as a problem unless
// it is excluded here.
bool IsProblem(DrawsMessageId id) {
    return id != DrawsMessageId::CheckRemark;
}

std::string DrawsText(const DrawsMessage& m, Language language) {
    using Id = DrawsMessageId;
    // These strings are made before the switch because the values are handed on as views: they
    // have to live until the sentence is built. Strings made inside a case last until the end of
    // its return statement, which is long enough.
    const std::string draw = std::to_string(m.draw);
    const std::string value = std::to_string(m.value);
    const std::string other = std::to_string(m.other);
    const std::string line = std::to_string(m.line);
    const std::string most = std::to_string(kMaxDraws);
    const auto text = [language](TextId id, std::initializer_list<std::string_view> values) {
        return TextIn(language, id, values);
    };
    // A sentence whose words change with a count, in the form that goes with it.
    const auto counted = [language](TextId id, std::int64_t count, std::string_view number) {
        // The count goes in twice: as a number, to choose the plural form in this language, and as
        // text, to fill that form.
        return Fill(PluralIn(language, id, count), {number});
    };
    // There is no default label, so a compiler that warns about enumerators a switch leaves out
    // can point to a new id that has no sentence yet.
    switch (m.id) {
    case Id::DrawNumberOutOfRange:
        // The number as written is preferred when there is one, as draw is 32 bits wide and could
        // not hold a longer one.
        return text(TextId::RuleDrawNumberOutOfRange, {m.text.empty() ? draw : m.text, most});
    case Id::NumberOutOfRange:
        return text(TextId::RuleNumberOutOfRange, {m.text.empty() ? value : m.text});
    case Id::NumberRepeated:
        return text(TextId::RuleNumberRepeated, {value});
    case Id::HistoryUnreadable:
        return text(TextId::RuleHistoryUnreadable, {line, m.text});
    case Id::HistoryFull:
        return text(TextId::RuleHistoryFull, {most});
    case Id::EncodingWouldChange:
        return text(TextId::RuleEncodingWouldChange, {});
    case Id::DrawPresent:
        return text(TextId::RuleDrawPresent, {draw, line});
    case Id::DrawConflicts:
        return text(TextId::RuleDrawConflicts, {draw, Numbers(m.numbers), line});
    case Id::DrawFillsGap:
        return text(TextId::RuleDrawFillsGap, {draw, other});
    case Id::DrawLeavesGap:
        // `other` is the next draw expected, so the gap runs from it to draw - 1. Draw 105 after
        // an expected 104 leaves out 104 alone; draw 108 leaves out 104 to 107 and takes the
        // sentence for many.
        if (m.other == m.draw - 1)
            return text(TextId::RuleDrawLeavesGapOne, {draw, other, other});
        // Widened before the subtraction, so that even the lowest 32-bit draw cannot overflow.
        return text(TextId::RuleDrawLeavesGapMany,
                    {draw, other, other, std::to_string(std::int64_t(m.draw) - 1)});
    case Id::HistoryCrAlone:
        return text(TextId::RuleHistoryCrAlone, {});
    case Id::PasteNoNumbers:
        return text(TextId::RulePasteNoNumbers, {});
    case Id::PasteNoDrawNumber:
        return text(TextId::RulePasteNoDrawNumber, {});
    case Id::PasteTooFewNumbers:
        return counted(TextId::RulePasteTooFewNumbers, m.value, value);
    case Id::PasteTooManyNumbers:
        return text(TextId::RulePasteTooManyNumbers, {value});
    case Id::PasteNumbersInterrupted:
        return text(TextId::RulePasteNumbersInterrupted, {m.text});
    case Id::PasteUnclearOrder:
        return text(TextId::RulePasteUnclearOrder, {value});
    case Id::PasteInvalidDate:
        return text(TextId::RulePasteInvalidDate, {m.text});
    case Id::PasteUnclearYear:
        return text(TextId::RulePasteUnclearYear, {m.text});
    case Id::PasteRepeated:
        return text(TextId::RulePasteRepeated, {draw, other});
    case Id::PasteConflicts:
        return text(TextId::RulePasteConflicts, {draw, other, Numbers(m.numbers)});
    case Id::PasteLineTooLong:
        return text(TextId::RulePasteLineTooLong, {value});
    case Id::CheckLoadEnds:
        // The line is left to the front end here, while HistoryUnreadable above puts it into the
        // sentence.
        return text(TextId::RuleCheckLoadEnds, {m.text});
    case Id::CheckDrawNumberNotStored:
        return text(TextId::RuleCheckDrawNumberNotStored, {draw, most});
    case Id::CheckHistoryFull:
        return text(TextId::RuleCheckHistoryFull, {most});
    case Id::CheckPassedOver:
        return counted(TextId::RuleCheckPassedOver, m.value, value);
    case Id::CheckRemark:
        return text(TextId::RuleCheckRemark, {});
    case Id::CheckCutByEndMark:
        return text(TextId::RuleCheckCutByEndMark, {});
    case Id::CheckAfterEndMark:
        return text(TextId::RuleCheckAfterEndMark, {});
    case Id::CheckDateAmongNumbers:
        return text(TextId::RuleCheckDateAmongNumbers, {m.text, draw, Numbers(m.numbers)});
    case Id::CheckYearAmongNumbers:
        return text(TextId::RuleCheckYearAmongNumbers, {draw, value});
    case Id::CheckNumberOutOfRange:
        return text(TextId::RuleCheckNumberOutOfRange, {draw, value});
    case Id::CheckNumberTwice:
        return text(TextId::RuleCheckNumberTwice, {draw, value});
    case Id::CheckDrawRepeated:
        return text(TextId::RuleCheckDrawRepeated, {draw, other});
    case Id::CheckDrawRepeatedDiffers:
        return text(TextId::RuleCheckDrawRepeatedDiffers, {draw, other, Numbers(m.numbers)});
    case Id::CheckGap:
        // Both ends belong to the gap: 7 and 7 is the single draw 7, 7 and 9 are three draws.
        if (m.draw == m.other)
            return text(TextId::RuleCheckGapOne, {draw});
        return text(TextId::RuleCheckGapMany, {draw, other});
    }
    // Reached only with a value that is none of the enumerators; the text is then empty.
    return {};
}

std::string EnglishText(const DrawsMessage& message) {
    return DrawsText(message, Language::English);
}

} // namespace kolomir
