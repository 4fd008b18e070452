// kolomir-report: the check run of the program without its window. It loads the history and a
// bet list the way the program does and writes the report to standard output.

#include "cli/command_line.h"
#include "cli/stream_sink.h"
#include "files/read_bets.h"
#include "files/read_combs.h"
#include "report/decimal_separator.h"
#include "report/run_check.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using kolomir::cli::Command;

void WarnAboutSkippedLines(const kolomir::SkippedLines& skipped, const std::string& path) {
    if (!skipped.Empty())
        std::fprintf(stderr, "kolomir-report: warning: %s\n", skipped.Message(path).c_str());
}

int PrintAndExit(const char* text) {
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("kolomir-report");
        return 1;
    }
    return 0;
}

int Report(const Command& command, const kolomir::cli::Counting& counting) {
    const std::string separator = kolomir::LocaleDecimalSeparator();
    const auto model = std::make_unique<kolomir::Model>();
    WarnAboutSkippedLines(kolomir::StartUp(*model, command.historyPath), command.historyPath);
    WarnAboutSkippedLines(kolomir::ReadBets(*model, command.betsPath), command.betsPath);
    kolomir::cli::StreamSink sink(STDOUT_FILENO);
    if (counting.literal) {
        kolomir::LiteralMatchCounter counter;
        kolomir::RunCheckWith(*model, command.shablon, sink, separator, counter);
    } else {
        kolomir::RunCheckWith(*model, command.shablon, sink, separator, counting.settings);
    }
    sink.Finish();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Numbers in the report follow the user's locale; C and POSIX give ".".
    std::setlocale(LC_ALL, "");
    Command command;
    try {
        command = kolomir::cli::ParseCommandLine({argv + 1, std::size_t(argc - 1)});
    } catch (const kolomir::cli::UsageError& error) {
        std::fprintf(stderr, "kolomir-report: %s\n%s", error.what(), kolomir::cli::kUsage);
        return 2;
    }
    switch (command.action) {
    case Command::Action::Help:
        return PrintAndExit(kolomir::cli::kHelp);
    case Command::Action::Version:
        return PrintAndExit(kolomir::cli::kVersion);
    case Command::Action::Report:
        break;
    }
    kolomir::cli::Counting counting;
    try {
        counting = kolomir::cli::ParseCounting(std::getenv("KOLOMIR_KERNEL"),
                                               std::getenv("KOLOMIR_THREADS"));
    } catch (const kolomir::cli::UsageError& error) {
        std::fprintf(stderr, "kolomir-report: %s\n", error.what());
        return 2;
    }
    try {
        return Report(command, counting);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kolomir-report: %s\n", error.what());
        return 1;
    }
}
