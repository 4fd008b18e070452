// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both commands speak the language of the user's locale, as the window does: their own messages
// change with LANG, the words of the files' formats do not.

#include "cli/run_program.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// Two draws, and a line the reader skips, which kolomir-report warns of and kolomir-draws' check
// finds.
const std::string kLanguageHistory = "1 5 12 18 33 40 41\n2 3 7 19 22 31 45\n99999 1 2 3 4 5 6\n";

struct LanguageCase {
    const char* name;
    bool draws; ///< kolomir-draws; else kolomir-report
    std::vector<std::string> arguments;
    const char* lang;
    std::string out; ///< a part of standard output
    std::string err; ///< a part of standard error
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CommandLanguage, FollowsTheLocale) {
    const LanguageCase& c = GetParam();
#ifdef _WIN32
    if (std::string(c.lang) != "C")
        GTEST_SKIP() << "Windows takes the language from its own settings, not from LANG";
#endif
    test::TempDir folder;
    folder.Write("6x45.txt", kLanguageHistory);
    const test::ProgramRun run =
        test::RunProgram(c.draws ? test::kDrawsBinary : test::kReportBinary, c.arguments,
                         folder.Path(), {"PATH=/usr/bin:/bin", std::string("LANG=") + c.lang});
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLanguage,
    ::testing::Values(
        LanguageCase{
            "DrawsInEnglish", true, {"check"}, "C", "6x45.txt: 2 draws, problems found: 1.", ""},
        LanguageCase{"DrawsInRussian",
                     true,
                     {"check"},
                     "ru_RU.UTF-8",
                     "6x45.txt: тиражей 2, найдено проблем: 1.",
                     ""},
        LanguageCase{
            "ReportInEnglish", false, {"--summary"}, "C", "Draws: 2,", "kolomir-report: warning: "},
        // The summary is output for scripts, the same bytes in every language.
        LanguageCase{"ReportInRussian",
                     false,
                     {"--summary"},
                     "ru_RU.UTF-8",
                     "Draws: 2,",
                     "kolomir-report: предупреждение: "},
        // The program's own words in a warning or an error, beside the readers' and the system's.
        LanguageCase{"SkippedLinesInRussian",
                     false,
                     {"--summary"},
                     "ru_RU.UTF-8",
                     "",
                     "не удалось сохранить, она пропущена:\nномер тиража вне 1..50000: строка 3\n"},
        LanguageCase{"NotAFileInRussian",
                     true,
                     {"--history", "/dev/null", "check"},
                     "ru_RU.UTF-8",
                     "",
                     "kolomir-draws: /dev/null: Это не файл, а канал, устройство или сокет\n"},
        // The options, file names and examples of --help stay as they are in every language.
        LanguageCase{"ReportHelpInEnglish",
                     false,
                     {"--help"},
                     "C",
                     "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n",
                     ""},
        LanguageCase{"ReportHelpInRussian",
                     false,
                     {"--help"},
                     "ru_RU.UTF-8",
                     "Вызов: kolomir-report [--shablon] [--history FILE] BETS_FILE\n",
                     ""},
        LanguageCase{"ReportHelpOptionInRussian",
                     false,
                     {"--help"},
                     "ru_RU.UTF-8",
                     "  --help            показать эту справку и выйти\n",
                     ""},
        LanguageCase{"ReportUsageInRussian",
                     false,
                     {},
                     "ru_RU.UTF-8",
                     "",
                     "не указан список ставок\nВызов: kolomir-report [--shablon]"},
        LanguageCase{"DrawsHelpInEnglish",
                     true,
                     {"--help"},
                     "C",
                     "  import FILE|-       read results lines from FILE or standard input",
                     ""},
        LanguageCase{"DrawsHelpInRussian",
                     true,
                     {"--help"},
                     "ru_RU.UTF-8",
                     "  import FILE|-       прочитать строки результатов из FILE",
                     ""},
        LanguageCase{
            "DrawsVersionInRussian", true, {"--version"}, "ru_RU.UTF-8", "Лицензия GPLv3+", ""}),
    [](const ::testing::TestParamInfo<LanguageCase>& test) {
        return std::string(test.param.name);
    });

} // namespace
} // namespace kolomir
