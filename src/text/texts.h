// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text the program adds to its design, in every language it speaks, one language at a time.
// Each language is one table in a file of its own (english.cpp, russian.cpp) with the rule that
// picks a word's form for a count: adding a language is adding its file and its Language.
// The design's own words (the menu of the original window, "Show", "Шаблон", the file
// readers' messages) are not here: they read the same in every language.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kolomir {

enum class Language { English, Russian };
/// Every language the program speaks, English first.
inline constexpr Language kLanguages[] = {Language::English, Language::Russian};

/// The first language of `preferred` ("ru_RU.UTF-8", "ru", "en-GB", as the system names them)
/// that the program speaks; English when none is, or when the list is empty.
Language LanguageOf(std::span<const std::string> preferred);
/// Makes `language` the language of every text from now on. The program calls it once at
/// start, before any other thread runs; until then every text is English.
void UseLanguage(Language language);
/// Uses the language of the user's desktop: LanguageOf(PreferredLanguages()).
void UseSystemLanguage();
/// The language texts are given in.
Language CurrentLanguage();
/// What the system calls `language`: "en", "ru".
std::string_view LanguageCode(Language language);

/// Every text of the catalogue. A text with "{1}", "{2}"... takes values through Tr(id, {...});
/// one with forms "a|b|c" is a word that changes with a count, given by Plural.
enum class TextId {
    /// Draws added to the history: why the file was not changed, and what the player can do.
    HistoryNotChanged,
    HistoryWhyChanged,
    HistoryDoReadAgain,
    HistoryDoClearReadOnly,
    HistoryDoCloseOther,
    HistoryDoNameFile,
    HistoryDoAgain,
    HistoryNotRestored,
    HistoryOwnerChanged,
    HistoryDoWaitOther,
    HistoryDoOwnCopy,
    /// kolomir-draws: what it did, what it found, and how a line of a paste was understood.
    DrawAdded,
    BackupKept,
    NotAddedAskYes,
    PasteNotWritten,
    PasteSummary,
    PasteNew,
    PastePresent,
    PasteConflict,
    PasteRefused,
    PasteRepeated,
    PasteConflictInPaste,
    PastePassedOver,
    CheckAllWell,
    CheckProblems,
    ImportFolder,
    ImportNotAFile,
    ImportChanged,
    /// The Draws menu, its dialogs, and the first start without a history.
    DrawsMenu,
    AddDrawItem,
    PasteDrawsItem,
    AddDrawTitle,
    DrawNumberLabel,
    NumbersLabel,
    AddDrawHint,
    NotANumber,
    AddDrawReady,
    AddAllTheSame,
    PasteDrawsTitle,
    PasteHint,
    ColumnPasteLine,
    ColumnPasteDraw,
    ColumnPasteNumbers,
    ColumnPasteResult,
    PasteChosen,
    AddButton,
    CancelButton,
    HistoryCreateAsk,
    PasteReading,
    SaveReportItem,
    SaveReportTitle,
    TextFiles,
    AllFiles,
    Stop,
    ReadingBets,
    CheckingBets,
    SavingReport,
    OutOfMemory,
    Bytes,
    CopyRefused,
    CopyRefusedTable,
    ReportNotSaved,
    /// A file's path and the line an error was found in.
    AtLine,
    LineTooLong,
    NotAFile,
    /// After a bet list that could not be read.
    ListKept,
    NoListLoaded,
    /// A bet list that may be the wrong file.
    ListEmpty,
    ListWithoutBets,
    ListNotText,
    /// The lines a reader skipped: the sentence before the reasons, a sentence with forms.
    LinesSkipped,
    DrawNumberOutOfRange,
    DrawTableFull,
    BetTableFull,
    SizeBelowFive,
    SkippedLine,
    SkippedLines,
    AndMore,
    /// The draw history at start, after the message and the path.
    HistoryIs,
    HistoryPutThere,
    /// The About dialog's contact lines.
    AboutMakers,
    AboutFreeProgram,
    AboutChat,
    AboutForum,
    /// Why a save failed, after ReportNotSaved, and on the next line what the player can do.
    SaveWhyNoFolder,
    SaveWhyDenied,
    SaveWhyTooManyFiles,
    SaveWhyFolder,
    SaveWhyLinkToFolder,
    SaveWhyNotAFile,
    SaveWhyLinkToNotAFile,
    SaveWhyReadOnly,
    SaveWhyChanged,
    SaveWhyDiskFull,
    SaveWhyLocked,
    SaveWhyHardLinks,
    SaveWhyStopped,
    SaveWhyBusy,
    SaveWhyInterrupted,
    SaveWhyBackupInTheWay,
    SaveWhyBackupRefused,
    SaveDoChooseFolder,
    SaveDoOwnFolder,
    SaveDoClosePrograms,
    SaveDoAnotherName,
    SaveDoClearReadOnly,
    SaveDoAgain,
    SaveDoFreeSpace,
    SaveDoFreeMore,
    SaveDoCloseOther,
    SaveDoElsewhere,
    SaveDoAvoidLinks,
    SaveDoWaitOther,
    SaveDoUndoInterrupted,
    SaveDoMoveBackup,
    SaveDoAllowBackup,
    SaveAsItWas,
    SaveNotRestored,
    SaveReadOnlyQuestion,
    SaveOwnerChanged,
    /// A file whose write was cut short, put back as it was before it.
    FileRestored,
    /// A file that another Kolomir was writing for longer than a reader waits.
    ReadBusy,
    SizeKilobytes,
    SizeMegabytes,
    /// The report area's own menu; '&' marks the letter that picks the item.
    Copy,
    SelectAll,
    /// The Bets view's column headers, in the order of --bets-csv; ColumnMatches is "{1}
    /// matches" for each match count.
    ColumnPosition,
    ColumnLine,
    ColumnNumbers,
    ColumnTickets,
    ColumnCost,
    ColumnWinnings,
    ColumnProfit,
    ColumnReturn,
    ColumnMatches,
    ColumnBestMatches,
    ColumnBestDraw,
    /// The totals row: its label, and the word after the count of bets.
    TotalRow,
    BetsWord,
    /// The Numbers view's column headers, in the order of --numbers-csv.
    ColumnNumber,
    ColumnDrawn,
    ColumnExpected,
    ColumnLastDraw,
    ColumnDrawsSince,
    ColumnLongestGap,
    /// The pairs drawn together most and least often, and one pair's line.
    PairsMost,
    PairsLeast,
    PairLine,
    TimesWord,
    /// The Numbers view's summary.
    SummaryDraws,
    FairnessNoDraws,
    FairnessTooFew,
    FairnessEven,
    FairnessUneven,
    FairnessFarUneven,
    ChanceBelow,
    OddsNote,
    ExpectedReturn,
    ActualReturn,
    ActualNoCost,
    ActualNotYet,
    /// The chart of the numbers.
    ChartTitle,
    DrawsWord,
    ChartExpected,
    ChartLongAbsent,
    ChartNoDraws,
    /// The main window's tabs, File > Export... and what it tells.
    TabReport,
    TabBets,
    TabNumbers,
    ExportItem,
    ExportTitle,
    CsvFiles,
    ExportingTable,
    TableNotSaved,
    TableReadOnlyQuestion,
    TableOwnerChanged,
    /// kolomir-report: a warning before the report, and a file put back as it was before a write.
    ReportWarning,
    FileRestoredReport,
    /// kolomir-report --summary, a line each; the fairness test's sentence is the Numbers view's.
    SummaryFileDraws,
    SummaryChiSquare,
    SummaryOdds,
    SummaryExpectedReturn,
    SummaryNoCost,
    SummaryReturned,
    /// The draws' rules (DrawsMessage), a text each, and two where the words change with the
    /// values.
    RuleDrawNumberOutOfRange,
    RuleNumberOutOfRange,
    RuleNumberRepeated,
    RuleHistoryUnreadable,
    RuleHistoryFull,
    RuleEncodingWouldChange,
    RuleDrawPresent,
    RuleDrawConflicts,
    RuleDrawFillsGap,
    RuleDrawLeavesGapOne,
    RuleDrawLeavesGapMany,
    RuleHistoryCrAlone,
    RulePasteNoNumbers,
    RulePasteNoDrawNumber,
    RulePasteTooFewNumbers,
    RulePasteTooManyNumbers,
    RulePasteNumbersInterrupted,
    RulePasteUnclearOrder,
    RulePasteInvalidDate,
    RulePasteUnclearYear,
    RulePasteRepeated,
    RulePasteConflicts,
    RulePasteLineTooLong,
    RuleCheckLoadEnds,
    RuleCheckDrawNumberNotStored,
    RuleCheckHistoryFull,
    RuleCheckPassedOver,
    RuleCheckRemark,
    RuleCheckCutByEndMark,
    RuleCheckAfterEndMark,
    RuleCheckDateAmongNumbers,
    RuleCheckYearAmongNumbers,
    RuleCheckNumberOutOfRange,
    RuleCheckNumberTwice,
    RuleCheckDrawRepeated,
    RuleCheckDrawRepeatedDiffers,
    RuleCheckGapOne,
    RuleCheckGapMany,
    /// The commands' usage errors, after the command's name.
    UsageOneBetList,
    UsageUnknownOption,
    UsageNoBetList,
    UsageHistoryName,
    UsageBetsCsvList,
    UsageTogether,
    UsageTheReport,
    UsageShablonReportOnly,
    UsageHistoryAlone,
    UsageUnknownKernel,
    UsageKernelNotRunnable,
    UsageThreads,
    UsageNotANumber,
    UsageNoCommand,
    UsageAddValues,
    UsageImportOne,
    UsageCheckNoValues,
    UsageCheckNoYes,
    UsageUnknownCommand,
    /// kolomir-draws import -: standard input could not be read.
    StandardInputUnread,
    /// The commands' synopses, their --help after the synopsis, and the notice --version prints
    /// after the version. They write '|' for "or", as synopses do: no word with forms here.
    ReportUsage,
    ReportHelp,
    DrawsUsage,
    DrawsHelp,
    VersionNotice,
    /// kolomir-report: the report could not be written, before the system's reason.
    ReportUnwritable,
    /// A file in UTF-32, which the readers refuse.
    Utf32Refused,
    /// Not a text: one past the last.
    End,
};

/// The text in the current language.
std::string_view Tr(TextId id);
/// The text with "{1}", "{2}"... replaced by `values`, in order.
std::string Tr(TextId id, std::initializer_list<std::string_view> values);
/// The form of a word that goes with `count` ("1 byte", "2 bytes"; "1 байт", "2 байта",
/// "5 байт").
std::string_view Plural(TextId id, std::int64_t count);
std::string_view PluralIn(Language language, TextId id, std::int64_t count);
/// How many forms a word with forms has in `language` ("a|b" in English, "a|b|c" in Russian).
std::size_t FormCount(Language language);
/// The text in `language`, whatever the current one.
std::string_view TextIn(Language language, TextId id);
std::string TextIn(Language language, TextId id, std::initializer_list<std::string_view> values);
/// `pattern` with "{1}", "{2}"... replaced by `values`; a number without a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

/// A text of a window: the design's own words, the same in every language, or a text of the
/// catalogue.
class Words {
public:
    constexpr Words() = default;
    constexpr Words(const char* fixed) : fixed_(fixed) {}
    constexpr Words(std::string_view fixed) : fixed_(fixed) {}
    constexpr Words(TextId text) : text_(text), fromCatalogue_(true) {}

    /// The words in the current language.
    std::string_view Text() const { return fromCatalogue_ ? Tr(text_) : fixed_; }

private:
    std::string_view fixed_;
    TextId text_{};
    bool fromCatalogue_ = false;
};

} // namespace kolomir
