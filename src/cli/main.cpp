// kolomir-report: the check run of the program without its window. It loads the history and a
// bet list the way the program does and writes the report to standard output.

#include "cli/command_line.h"
#include "cli/stream_sink.h"
#include "files/read_bets.h"
#include "files/read_error.h"
#include "files/start_up.h"
#include "report/decimal_separator.h"
#include "report/literal_check.h"
#include "report/run_check.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

namespace {

using kolomir::cli::Command;

void WarnAboutSkippedLines(const kolomir::SkippedLines& skipped, const std::string& path) {
    if (!skipped.Empty())
        std::fprintf(stderr, "kolomir-report: warning: %s\n", skipped.Message(path).c_str());
}

// Numbers in the report follow the user's locale; C and POSIX give ".". Only the parts the
// separator needs are loaded (its bytes, and the character set they are in): each other part
// costs files read at every start, for nothing the report uses.
std::string UserDecimalSeparator() {
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_CTYPE, "");
    return kolomir::LocaleDecimalSeparator();
}

int PrintAndExit(const char* text) {
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("kolomir-report");
        return 1;
    }
    return 0;
}

int Report(const Command& command, const kolomir::cli::Counting& counting) {
    const std::string separator = UserDecimalSeparator();
    const auto model = std::make_unique<kolomir::Model>();
    WarnAboutSkippedLines(kolomir::StartUp(*model, command.historyPath), command.historyPath);
    WarnAboutSkippedLines(kolomir::ReadBets(*model, command.betsPath), command.betsPath);
    kolomir::cli::StreamSink sink(STDOUT_FILENO);
    if (counting.literal) {
        kolomir::RunCheckLiteral(*model, command.shablon, sink, separator);
    } else {
        kolomir::RunCheck(*model, command.shablon, sink, separator, counting.settings);
    }
    sink.Finish();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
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
    } catch (const kolomir::ReadError& error) {
        // As compilers and GNU tools name a place in a file, so that editors can jump to it.
        const std::string place =
            error.Line() > 0 ? error.Path() + ":" + std::to_string(error.Line()) : error.Path();
        std::fprintf(stderr, "kolomir-report: %s%s%s\n", place.c_str(), place.empty() ? "" : ": ",
                     error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fputs("kolomir-report: Out of memory\n", stderr);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kolomir-report: %s\n", error.what());
        return 1;
    }
}
