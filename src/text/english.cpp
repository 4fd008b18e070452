// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in English.
#include "text/language_table.h"

namespace kolomir::text {

namespace {

// Holds the English wording of what the program shows, from menu labels to command-line help, and
// hands it out through kEnglish. Entries stand in the order of TextId, checked while compiling, so
// an entry's position is also the value of its id. {1}, {2} and so on mark the places for values.
// In a text that changes with a count, a bar divides the forms and FormOf gives the index of the
// right one; in ReportUsage or DrawsUsage a bar is plain text. HistoryCreateAsk quotes the labels
// of DrawsMenu, AddDrawItem and PasteDrawsItem, so these four must change together.
constexpr Text kTexts[] = {
    {TextId::HistoryNotChanged, "The history was not changed: {1}"},
    {TextId::HistoryWhyChanged, "the file changed on disk since it was read"},
    {TextId::HistoryDoReadAgain, "Add the draws again, to the file as it is now."},
    {TextId::HistoryDoClearReadOnly, "Clear its read-only mark and add the draws again."},
    {TextId::HistoryDoCloseOther, "Close it there and add the draws again."},
    {TextId::HistoryDoNameFile, "Name the history file itself."},
    {TextId::HistoryDoAgain, "The file is as it was; add the draws again."},
    {TextId::HistoryNotRestored,
     "The history was not changed, and {1} could not be put back as it was yet.\nKolomir puts it "
     "back the next time it reads the file; until then its old content is kept in the file below."},
    {TextId::HistoryOwnerChanged, "The draws were added, but the history now belongs to you: its "
                                  "owner or group could not be kept."},
    {TextId::HistoryDoWaitOther, "Add the draws again once it is done."},
    {TextId::HistoryDoOwnCopy, "They would keep the old history: copy the file, delete it, give "
                               "the copy its name, and add the draws again."},
    {TextId::DrawAdded, "Added: {1}"},
    {TextId::BackupKept, "The old file is kept as {1}."},
    {TextId::NotAddedAskYes, "Not added: give --yes to add it all the same."},
    {TextId::PasteNotWritten, "Nothing written: give --yes to add the new draws."},
    {TextId::PasteSummary, "New: {1}; already in the history: {2}; not added: {3}."},
    {TextId::PasteNew, "new"},
    {TextId::PastePresent, "already in the history: skipped"},
    {TextId::PasteConflict, "in the history with other numbers: not added"},
    {TextId::PasteRefused, "not understood: not added"},
    {TextId::PasteRepeated, "given before: skipped"},
    {TextId::PasteConflictInPaste, "given with other numbers too: not added"},
    {TextId::PastePassedOver, "passed over"},
    {TextId::CheckAllWell, "{1}: {2} draws, nothing wrong found."},
    {TextId::CheckProblems, "{1}: {2} draws, problems found: {3}."},
    {TextId::ImportFolder, "this is a folder, not a file of results lines"},
    {TextId::ImportNotAFile, "this is a device, a pipe or a socket, not a file: to read it, give - "
                             "and pass it on standard input"},
    {TextId::ImportChanged,
     "the file changed while it was read: nothing was added. Import it again."},
    {TextId::DrawsMenu, "Draws"},
    {TextId::AddDrawItem, "Add draw..."},
    {TextId::PasteDrawsItem, "Paste draws..."},
    {TextId::AddDrawTitle, "Add draw"},
    {TextId::DrawNumberLabel, "Draw number:"},
    {TextId::NumbersLabel, "Numbers drawn:"},
    {TextId::AddDrawHint, "Type the six numbers drawn: six different numbers from 1 to 45."},
    {TextId::NotANumber, "\"{1}\" is not a number"},
    {TextId::AddDrawReady, "To be added: {1}"},
    {TextId::AddAllTheSame, "Add it all the same?"},
    {TextId::PasteDrawsTitle, "Paste draws"},
    {TextId::PasteHint, "Paste lines copied from a results page or a spreadsheet: the draw number, "
                        "the date and the six numbers. Tick the draws to add."},
    {TextId::ColumnPasteLine, "Line"},
    {TextId::ColumnPasteDraw, "Draw"},
    {TextId::ColumnPasteNumbers, "Numbers"},
    {TextId::ColumnPasteResult, "Result"},
    {TextId::PasteChosen, "Ticked to add: {1}."},
    {TextId::AddButton, "Add"},
    {TextId::CancelButton, "Cancel"},
    {TextId::HistoryCreateAsk, "Or Kolomir can make an empty history there now, for you to fill "
                               "with Draws > \"Add draw...\" and \"Paste draws...\". Make it?"},
    {TextId::PasteReading, "Reading the pasted lines..."},
    {TextId::SaveReportItem, "Save report..."},
    {TextId::SaveReportTitle, "Save report"},
    {TextId::TextFiles, "Text (*.txt)"},
    {TextId::AllFiles, "All files"},
    {TextId::Stop, "Stop"},
    {TextId::ReadingBets, "Reading the bet list..."},
    {TextId::CheckingBets, "Checking the bets against every draw..."},
    {TextId::SavingReport, "Saving the report..."},
    {TextId::OutOfMemory, "Out of memory"},
    {TextId::Bytes, "byte|bytes"},
    {TextId::CopyRefused, "The selection holds {1} {2}, more than the clipboard can take ({3}), so "
                          "nothing was copied.\n\nSave the whole report to a file instead?"},
    {TextId::CopyRefusedTable,
     "The selection holds {1} {2}, more than the clipboard can take ({3}), so nothing was "
     "copied.\n\nExport the whole table to a file instead?"},
    {TextId::ReportNotSaved, "The report was not saved: {1}"},
    {TextId::AtLine, "{1}, line {2}"},
    {TextId::LineTooLong, "Line longer than {1} GiB; this is not a text file"},
    {TextId::NotAFile, "Not a file but a pipe, a device or a socket"},
    {TextId::ListKept, "The bet list read before stays as it was."},
    {TextId::NoListLoaded, "No bet list is loaded."},
    {TextId::ListEmpty, "\"{1}\" is empty: the list holds no bet."},
    {TextId::ListWithoutBets, "\"{1}\" holds no bet: none of its lines ({2} in all) was read as "
                              "one. A bet is a line of 6 to 19 numbers."},
    {TextId::ListNotText, "\"{1}\" does not look like a text file: it holds NUL or other control "
                          "bytes. Lines read as bets: {2}."},
    {TextId::LinesSkipped, "{1} line of \"{2}\" could not be stored and was skipped:|{1} lines of "
                           "\"{2}\" could not be stored and were skipped:"},
    {TextId::DrawNumberOutOfRange, "the draw number is outside 1..{1}"},
    {TextId::DrawTableFull, "the history already holds the most draws it can, {1}"},
    {TextId::BetTableFull, "the list already holds the most bets it can, {1}"},
    {TextId::SizeBelowFive, "no number other than 0 from the fifth number on"},
    {TextId::SkippedLine, "line {1}"},
    {TextId::SkippedLines, "lines {1}"},
    {TextId::AndMore, "{1} and {2} more"},
    {TextId::HistoryIs, "This is the draw history, which Kolomir reads when it starts."},
    {TextId::HistoryPutThere,
     "Put your copy of the history there and start Kolomir again. It holds one draw a line: the "
     "draw number, then the six numbers drawn, as in \"1 45 30 23 11 33 24\"."},
    {TextId::AboutMakers, "The Kolomir authors"},
    {TextId::AboutFreeProgram, "Free software"},
    {TextId::AboutChat, "Chat: #kolomir"},
    {TextId::AboutForum, "On the forum: kolomir"},
    {TextId::SaveWhyNoFolder, "the folder does not exist"},
    {TextId::SaveWhyDenied, "access to the file or its folder is denied"},
    {TextId::SaveWhyTooManyFiles, "too many files are open"},
    {TextId::SaveWhyFolder, "this is a folder"},
    {TextId::SaveWhyLinkToFolder, "the link leads to a folder"},
    {TextId::SaveWhyNotAFile, "this is a device, a pipe or a socket, not a file"},
    {TextId::SaveWhyLinkToNotAFile, "the link leads to a device, a pipe or a socket"},
    {TextId::SaveWhyReadOnly, "the file is read-only"},
    {TextId::SaveWhyChanged, "the file changed on disk while it was being saved"},
    {TextId::SaveWhyDiskFull, "the disk is full"},
    {TextId::SaveWhyLocked, "another program has the file open"},
    {TextId::SaveWhyHardLinks, "the file has other names (hard links)"},
    {TextId::SaveWhyStopped, "stopped"},
    {TextId::SaveWhyBusy, "another Kolomir program is writing the file"},
    {TextId::SaveWhyInterrupted,
     "an earlier write of the file was cut short and could not be undone"},
    {TextId::SaveWhyBackupInTheWay, "{1}, where the old file is kept, is a folder or not a file"},
    {TextId::SaveWhyBackupRefused,
     "its folder does not let Kolomir make files, so the old file cannot be kept as {1}"},
    {TextId::SaveDoChooseFolder, "Choose a folder that exists."},
    {TextId::SaveDoOwnFolder, "Save it in a folder of your own."},
    {TextId::SaveDoClosePrograms, "Close some programs and save again."},
    {TextId::SaveDoAnotherName, "Choose another name."},
    {TextId::SaveDoClearReadOnly, "Clear its read-only mark, or choose another name."},
    {TextId::SaveDoAgain, "Save again."},
    {TextId::SaveDoFreeSpace, "The old file stays until the new one is whole: free room for both."},
    {TextId::SaveDoFreeMore, "Free {1} more: the old file stays until the new one is whole."},
    {TextId::SaveDoCloseOther, "Close it there and save again."},
    {TextId::SaveDoElsewhere, "Save again, or to another folder or disk."},
    {TextId::SaveDoAvoidLinks, "They would keep the old report; choose another name."},
    {TextId::SaveDoWaitOther, "Save again once it is done."},
    {TextId::SaveDoUndoInterrupted,
     "Its old content is kept in the file below: open the file as the user who was writing it."},
    {TextId::SaveDoMoveBackup, "Rename or move {1}."},
    {TextId::SaveDoAllowBackup,
     "Let files be made in the folder, or keep the file in a folder of your own."},
    {TextId::SaveAsItWas, "The file is as it was."},
    {TextId::SaveNotRestored,
     "The report was not saved, and {1} could not be put back as it was yet.\nKolomir puts it back "
     "the next time it writes the file; until then its old content is kept in the file below."},
    {TextId::SaveReadOnlyQuestion,
     "The file is read-only:\n{1}\n\nReplace it with the report anyway? It stays read-only."},
    {TextId::SaveOwnerChanged, "The report was saved, but the file now belongs to you: its owner "
                               "or group could not be kept."},
    {TextId::FileRestored, "Kolomir was stopped while it was writing the file below: the file is "
                           "back as it was before that write."},
    {TextId::ReadBusy, "Another Kolomir program is writing the file; try again once it is done"},
    {TextId::SizeKilobytes, "{1} KB"},
    {TextId::SizeMegabytes, "{1} MB"},
    {TextId::Copy, "&Copy"},
    {TextId::SelectAll, "Select &All"},
    {TextId::ColumnPosition, "No."},
    {TextId::ColumnLine, "Line"},
    {TextId::ColumnNumbers, "Numbers"},
    {TextId::ColumnTickets, "Tickets"},
    {TextId::ColumnCost, "Cost"},
    {TextId::ColumnWinnings, "Winnings"},
    {TextId::ColumnProfit, "Profit"},
    {TextId::ColumnReturn, "Return, %"},
    {TextId::ColumnMatches, "{1} matches"},
    {TextId::ColumnBestMatches, "Best"},
    {TextId::ColumnBestDraw, "Best draw"},
    {TextId::TotalRow, "Total"},
    {TextId::BetsWord, "bet|bets"},
    {TextId::ColumnNumber, "Number"},
    {TextId::ColumnDrawn, "Drawn"},
    {TextId::ColumnExpected, "Expected"},
    {TextId::ColumnLastDraw, "Last draw"},
    {TextId::ColumnDrawsSince, "Draws since"},
    {TextId::ColumnLongestGap, "Longest gap"},
    {TextId::PairsMost, "Drawn together most often"},
    {TextId::PairsLeast, "Drawn together least often"},
    {TextId::PairLine, "{1} and {2}: {3} {4}"},
    {TextId::TimesWord, "time|times"},
    {TextId::SummaryDraws, "Draws: {1}. A fair draw holds each number {2} times on average."},
    {TextId::FairnessNoDraws, "There are no draws to test."},
    {TextId::FairnessTooFew, "Too few draws for the test to tell anything: it needs each number "
                             "expected at least 5 times, which takes {1} draws."},
    {TextId::FairnessEven, "The numbers came up as evenly as a fair draw makes them: a fair draw "
                           "leaves them this uneven or more in {1} of histories."},
    {TextId::FairnessUneven,
     "The numbers came up less evenly than a fair draw usually makes them: a fair draw leaves them "
     "this uneven in only {1} of histories, which chance alone still gives now and then."},
    {TextId::FairnessFarUneven,
     "The numbers came up far less evenly than a fair draw makes them: a fair draw leaves them "
     "this uneven in fewer than 1 history of 1000, so look for wrong lines in the history."},
    {TextId::ChanceBelow, "below {1}"},
    {TextId::OddsNote, "Past draws do not change the odds of the next one: every draw is new, and "
                       "any six numbers are as likely as any other six."},
    {TextId::ExpectedReturn,
     "The game pays back {1}% of a six-number ticket's price on average (expected return)."},
    {TextId::ActualReturn, "Your bets returned {1}% of their cost over these draws."},
    {TextId::ActualNoCost,
     "Your bets cost nothing over these draws, so they have no return to set beside it."},
    {TextId::ActualNotYet, "After \"Show\", your bets' own return stands here beside it."},
    {TextId::ChartTitle, "How often each number was drawn in {1} {2}"},
    {TextId::DrawsWord, "draw|draws"},
    {TextId::ChartExpected, "expected: {1}"},
    {TextId::ChartLongAbsent, "long absent: {1} draws or more"},
    {TextId::ChartNoDraws, "No draws in the history"},
    {TextId::TabReport, "Report"},
    {TextId::TabBets, "Bets"},
    {TextId::TabNumbers, "Numbers"},
    {TextId::ExportItem, "Export..."},
    {TextId::ExportTitle, "Export the table"},
    {TextId::CsvFiles, "CSV tables (*.csv)"},
    {TextId::ExportingTable, "Exporting the table..."},
    {TextId::TableNotSaved, "The table was not exported: {1}"},
    {TextId::TableReadOnlyQuestion,
     "The file is read-only:\n{1}\n\nReplace it with the table anyway? It stays read-only."},
    {TextId::TableOwnerChanged, "The table was exported, but the file now belongs to you: its "
                                "owner or group could not be kept."},
    {TextId::ReportWarning, "warning: {1}"},
    {TextId::FileRestoredReport, "{1}: Kolomir was stopped while it was writing this file: the "
                                 "file is back as it was before that write"},
    {TextId::SummaryFileDraws, "Draws: {1}, each number expected {2} times in a fair draw"},
    {TextId::SummaryChiSquare,
     "Chi-square of the 45 numbers' counts: {1} with {2} degrees of freedom, p-value {3}"},
    {TextId::SummaryOdds, "Past draws do not change the odds of the next one: every draw is new, "
                          "and every six numbers are as likely as any other six in it."},
    {TextId::SummaryExpectedReturn, "Expected return of a six-number ticket: {1}% of its price, "
                                    "what the prizes pay back on average"},
    {TextId::SummaryNoCost,
     "Your bets cost nothing over these draws, so they have no return to set beside it"},
    {TextId::SummaryReturned, "Your bets returned {1}% of their cost over these draws"},
    {TextId::RuleDrawNumberOutOfRange, "The draw number {1} is outside 1..{2}."},
    {TextId::RuleNumberOutOfRange, "The number {1} is outside 1..45."},
    {TextId::RuleNumberRepeated, "The number {1} is given twice."},
    {TextId::RuleHistoryUnreadable, "The history is not read past its line {1} ({2}), so a draw "
                                    "added to it would not be read. Mend that line first."},
    {TextId::RuleHistoryFull, "The history already holds {1} draws, the most Kolomir reads."},
    {TextId::RuleEncodingWouldChange, "The new lines would change how the start of the history is "
                                      "read. Add them with a text editor."},
    {TextId::RuleDrawPresent,
     "Draw {1} is already in the history with the same numbers (line {2}): nothing to add."},
    {TextId::RuleDrawConflicts,
     "Draw {1} is already in the history with other numbers: {2} (line {3})."},
    {TextId::RuleDrawFillsGap, "Draw {1} is missing from the history, which goes up to draw {2}."},
    {TextId::RuleDrawLeavesGapOne,
     "Draw {1} is not the next one, {2}: draw {3} would then be missing."},
    {TextId::RuleDrawLeavesGapMany,
     "Draw {1} is not the next one, {2}: draws {3} to {4} would then be missing."},
    {TextId::RuleHistoryCrAlone, "The history's lines end in CR alone, which Kolomir reads as one "
                                 "single line: save it with LF or CR LF line ends first."},
    {TextId::RulePasteNoNumbers, "No numbers: a heading or a remark."},
    {TextId::RulePasteNoDrawNumber, "No draw number stands before the six numbers."},
    {TextId::RulePasteTooFewNumbers,
     "Only {1} number follows the draw number; a draw has six.|Only {1} numbers follow the draw "
     "number; a draw has six."},
    {TextId::RulePasteTooManyNumbers,
     "{1} numbers stand together where a draw has six: which six is unclear."},
    {TextId::RulePasteNumbersInterrupted, "\"{1}\" stands among the six numbers."},
    {TextId::RulePasteUnclearOrder,
     "{1} numbers stand before the date: which is the draw number is unclear."},
    {TextId::RulePasteInvalidDate, "\"{1}\" is written as a date, but there is no such day."},
    {TextId::RulePasteUnclearYear, "In \"{1}\" the last number may be a year or a drawn number."},
    {TextId::RulePasteRepeated, "Draw {1} is given before, on line {2}, with the same numbers."},
    {TextId::RulePasteConflicts, "Draw {1} is given on line {2} with other numbers: {3}."},
    {TextId::RulePasteLineTooLong,
     "The line is longer than {1} KiB: no results line is that long."},
    {TextId::RuleCheckLoadEnds, "{1}. Kolomir reads no line from here on."},
    {TextId::RuleCheckDrawNumberNotStored,
     "The draw number {1} is outside 1..{2}: the line is skipped."},
    {TextId::RuleCheckHistoryFull, "The history already holds {1} draws: the line is skipped."},
    {TextId::RuleCheckPassedOver,
     "The line holds {1} number, fewer than a draw's seven, and is passed over.|The line holds {1} "
     "numbers, fewer than a draw's seven, and is passed over."},
    {TextId::RuleCheckRemark, "The line holds no number and is passed over."},
    {TextId::RuleCheckCutByEndMark,
     "A byte 26 (end of file) inside the line hides the numbers after it."},
    {TextId::RuleCheckAfterEndMark,
     "A byte 26 (end of file) ends the history here: the lines after it are not read."},
    {TextId::RuleCheckDateAmongNumbers, "The date {1} stands among the numbers, so draw {2} is "
                                        "read as {3}. Put the date at the end of the line."},
    {TextId::RuleCheckYearAmongNumbers, "Draw {1} holds {2}, which looks like a year: is a date "
                                        "between the draw number and the numbers?"},
    {TextId::RuleCheckNumberOutOfRange, "Draw {1} holds {2}, outside 1..45."},
    {TextId::RuleCheckNumberTwice, "Draw {1} holds {2} twice."},
    {TextId::RuleCheckDrawRepeated,
     "Draw {1} again, with the same numbers as on line {2}. Each line counts as a draw, so the "
     "report takes one draw too many."},
    {TextId::RuleCheckDrawRepeatedDiffers,
     "Draw {1} again, with other numbers than on line {2} ({3}). The numbers of this line are "
     "read, and each line counts as a draw, so the report takes one draw too many."},
    {TextId::RuleCheckGapOne, "Draw {1} is missing."},
    {TextId::RuleCheckGapMany, "Draws {1} to {2} are missing."},
    {TextId::UsageOneBetList, "only one bet list can be checked at a time"},
    {TextId::UsageUnknownOption, "unknown option '{1}'"},
    {TextId::UsageNoBetList, "no bet list given"},
    {TextId::UsageHistoryName, "--history needs a file name"},
    {TextId::UsageBetsCsvList, "--bets-csv needs a bet list"},
    {TextId::UsageTogether, "{1} and {2} cannot be written together: ask for one at a time"},
    {TextId::UsageTheReport, "the report"},
    {TextId::UsageShablonReportOnly, "--shablon belongs to the report, not to {1}"},
    {TextId::UsageHistoryAlone, "{1} tells of the history alone: it takes no bet list"},
    {TextId::UsageUnknownKernel,
     "KOLOMIR_KERNEL: unknown kernel '{1}' (known: literal, portable, avx2, avx512)"},
    {TextId::UsageKernelNotRunnable,
     "KOLOMIR_KERNEL: this machine cannot run the {1} kernel (it runs: literal{2})"},
    {TextId::UsageThreads, "KOLOMIR_THREADS: '{1}' is not 1 or 2"},
    {TextId::UsageNotANumber, "'{1}' is not a number"},
    {TextId::UsageNoCommand, "no command given: add, import or check"},
    {TextId::UsageAddValues, "add takes the draw number and six numbers, not {1} values"},
    {TextId::UsageImportOne, "import takes one file, or - for standard input"},
    {TextId::UsageCheckNoValues, "check takes no values"},
    {TextId::UsageCheckNoYes, "check writes nothing: --yes belongs to add and import"},
    {TextId::UsageUnknownCommand, "unknown command '{1}': add, import or check"},
    {TextId::StandardInputUnread, "I/O error reading standard input"},
    {TextId::ReportUsage, "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n"
                          "       kolomir-report [--history FILE] --bets-csv BETS_FILE\n"
                          "       kolomir-report [--history FILE] --numbers-csv | --pairs-csv\n"
                          "       kolomir-report [--history FILE] --summary [BETS_FILE]\n"},
    {TextId::ReportHelp,
     "Checks every bet of BETS_FILE against every draw of the history and writes the report\n"
     "to standard output; or writes one of the tables or the summary instead.\n"
     "\n"
     "  --shablon         add the six band counters to each draw line\n"
     "  --history FILE    read the draws from FILE instead of 6x45.txt in the current directory\n"
     "  --bets-csv BETS_FILE\n"
     "                    each bet's own account over the draws, one CSV row a bet: position,\n"
     "                    line, numbers, tickets, cost, winnings, profit, return_percent,\n"
     "                    draws_2 .. draws_6 (draws with 2 .. 6 matches), best_matches, best_draw\n"
     "  --numbers-csv     each number 1..45 in the history, one CSV row a number: number, drawn,\n"
     "                    expected, last_draw, draws_since, longest_gap\n"
     "  --pairs-csv       each of the 990 pairs of numbers: first, second, drawn_together\n"
     "  --summary         whether the numbers came up as a fair draw makes them (a chi-square\n"
     "                    test with its p-value), and the game's expected return beside what\n"
     "                    the bets of BETS_FILE returned, when it is given\n"
     "  --help            print this help and exit\n"
     "  --version         print the version and exit\n"
     "\n"
     "The report and the summary use the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
     "LANG). The tables are CSV as RFC 4180 has it: UTF-8, a header row, commas, lines ended by\n"
     "CR LF, \".\" as the decimal point whatever the locale, money in whole units.\n"
     "KOLOMIR_KERNEL=portable|avx2|avx512 picks the counting kernel (the default is the fastest\n"
     "this machine runs) and KOLOMIR_THREADS=1|2 how many threads count. KOLOMIR_KERNEL=literal\n"
     "runs the plain reference instead (src/report/literal_check.cpp in the sources): every bet\n"
     "number compared with every drawn number, far slower, there to check the fast run by. The\n"
     "report and the tables are the same byte for byte whichever is chosen.\n"
     "Exit status: 0 when the report (or the table or summary) is written, 1 when a file cannot\n"
     "be read or the output cannot be written, 2 on wrong arguments.\n"},
    {TextId::DrawsUsage,
     "Usage: kolomir-draws [--history FILE] [--yes] add DRAW N1 N2 N3 N4 N5 N6\n"
     "       kolomir-draws [--history FILE] [--yes] import FILE|-\n"
     "       kolomir-draws [--history FILE] check\n"},
    {TextId::DrawsHelp,
     "Keeps the draw history current: adds a draw, imports draws copied from a results page or\n"
     "a spreadsheet, or checks the history for what would make the report wrong.\n"
     "\n"
     "  add DRAW N1 .. N6   add draw DRAW with its six numbers, in the order drawn. A draw\n"
     "                      that is not the next one, or that the history holds with other\n"
     "                      numbers, is not added without --yes; one held with the same numbers\n"
     "                      is left as it is\n"
     "  import FILE|-       read results lines from FILE or standard input (a draw number, a\n"
     "                      date such as 14.12.2026, 2026-12-14 or 14/12/2026, and the six\n"
     "                      numbers, in the column orders results pages use) and print how each\n"
     "                      line is understood; with --yes, add the new draws. A line longer\n"
     "                      than 64 KiB ends the import; a device or a pipe goes on standard\n"
     "                      input\n"
     "  check               list, with line numbers, what would make the report wrong: gaps and\n"
     "                      repeats in the numbering, numbers outside 1..45 or twice in a draw,\n"
     "                      lines passed over, a date between the draw number and the numbers\n"
     "  --history FILE      the history FILE instead of 6x45.txt in the current directory\n"
     "  --yes               add what add asks about, or what import shows\n"
     "  --help              print this help and exit\n"
     "  --version           print the version and exit\n"
     "\n"
     "Every byte of the history is kept: the new lines go at its end, in its own encoding and\n"
     "line ends, and the old file is kept as FILE.bak. Nothing is written when the file changed\n"
     "since it was read or cannot be replaced whole. The history must exist: an empty file\n"
     "starts one. Messages follow the language of LC_ALL, LC_MESSAGES, LANG (English, Russian).\n"
     "Exit status: 0 when all is well, 1 when a draw or a line was refused, the check found a\n"
     "problem or a file could not be read or written, 2 on wrong arguments.\n"},
    {TextId::VersionNotice,
     "Copyright (C) 2026 The Kolomir developers\n"
     "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
     "This is free software: you are free to change and redistribute it.\n"
     "There is NO WARRANTY, to the extent permitted by law.\n"},
    {TextId::ReportUnwritable, "cannot write the report"},
    {TextId::Utf32Refused, "The file is UTF-32 text, which Kolomir does not read; save it as "
                           "UTF-8 or UTF-16 (\"Unicode\") text"},
};
// Complete runs in the compiler, so a wrong table stops the build. It first compares the number of
// entries with TextId::End, then wants entry i to carry the id of value i and a text that is not
// empty. A new id without an entry here fails on the size. Two entries swapped at positions 0 and
// 1 keep the size right but fail at i = 0, and an id given twice in place of another fails where
// the wrong id stands. The wording is not looked at: the {1} places and the number of forms
// between bars have to be kept in step with the Russian table by hand.
static_assert(Complete(kTexts), "every text, in the order of TextId");

// One form for one, another for every other count.
std::size_t FormOf(std::uint64_t n) {
    // The result is a 0-based index into the parts between bars, so it has to stay below the 2
    // given as forms in kEnglish. With "byte|bytes", 1 gives index 0 and "byte", while 0 gives
    // index 1 and "bytes", as in "0 bytes". The whole count is compared, not its last digit: 21
    // gives 1, "21 bytes", where the Russian rule takes its first form. The same index picks
    // between whole sentences in LinesSkipped, RulePasteTooFewNumbers and RuleCheckPassedOver,
    // whose verbs or nouns change along with the count.
    return n == 1 ? 0 : 1;
}

} // namespace

// The values go in by position, so they must follow the order of the members of LanguageTable. The
// 2 belongs together with FormOf, which returns 0 or 1, and with the two parts of texts such as
// BetsWord; a change to one of the three means a change to the others. The table keeps a view of
// kTexts and no copy, which holds because the array lives as long as the program. A const object
// at namespace scope is normally private to its file: the extern declaration in the included
// header is what lets other files link to this one.
const LanguageTable kEnglish{"en", kTexts, 2, FormOf};

} // namespace kolomir::text
