// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window and kolomir-report, each started in the same locale, write the same decimal
// separator: the one of the C library's locale data, also where the toolkit's own tables
// give another.

#include "cli/run_program.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// The locales these tests switch to, built once for the test run (build_locales.sh).
struct TestLocales {
    static bool Ready(const std::string& name) {
        return std::filesystem::exists(std::filesystem::path(test::kTestLocales) /
                                       (name + ".UTF-8") / "LC_NUMERIC");
    }
    static std::string LocPath() { return std::string("LOCPATH=") + test::kTestLocales; }
};

struct SeparatorCase {
    const char* locale;
    std::string separator; // what the C library's data give
};

void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.locale;
}

// The line of the report that carries a fraction, with its value.
std::string ReturnLine(const std::string& report) {
    const std::string start = "\nВозврат, % = ";
    const std::size_t at = report.find(start);
    if (at == std::string::npos)
        return "(no return line in: " + report + ")";
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

class SeparatorAgreement : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorAgreement, WindowAndCommandWriteTheLocalesSeparator) {
    const SeparatorCase& c = GetParam();
    if (!TestLocales::Ready(c.locale))
        GTEST_SKIP() << "localedef could not build " << c.locale;
    test::TempDir folder;
    folder.Write("6x45.txt", "1 1 2 10 11 12 13\n2 20 21 22 23 24 25\n3 30 31 32 33 34 35\n");
    folder.Write("bets.txt", "1 2 3 4 5 6\n");
    const std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin", TestLocales::LocPath(), std::string("LC_ALL=") + c.locale + ".UTF-8",
        "QT_QPA_PLATFORM=offscreen", std::string("XDG_RUNTIME_DIR=") + test::kAppTestRuntime};

    const test::ProgramRun command =
        test::RunProgram(test::kReportBinary, {"bets.txt"}, folder.Path(), environment);
    const test::ProgramRun window =
        test::RunProgram(test::kWindowReport, {"bets.txt"}, folder.Path(), environment);
    ASSERT_EQ(command.exitCode, 0) << command.err;
    ASSERT_EQ(window.exitCode, 0) << window.err;

    const std::string expected = "Возврат, % = 33" + c.separator + "3333333333333";
    EXPECT_EQ(ReturnLine(command.out), expected);
    EXPECT_EQ(ReturnLine(window.out), expected);
}

// glibc's en_ZA, fr_CH, ar_EG and fa_IR all give "." (Qt's tables say "," or "٫"); ps_AF
// gives the Arabic decimal separator U+066B and ru_RU a comma, so a front-end that ignored the
// locale would fail there.
INSTANTIATE_TEST_SUITE_P(Locales, SeparatorAgreement,
                         ::testing::Values(SeparatorCase{"en_ZA", "."}, SeparatorCase{"fr_CH", "."},
                                           SeparatorCase{"ar_EG", "."}, SeparatorCase{"fa_IR", "."},
                                           SeparatorCase{"ps_AF", "\u066B"},
                                           SeparatorCase{"ru_RU", ","}),
                         [](const auto& run) { return std::string(run.param.locale); });

} // namespace
} // namespace kolomir
