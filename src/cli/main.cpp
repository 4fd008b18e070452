// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-report: the check run of the program without its window. It loads the history and a
// bet list the way the program does and writes the report to standard output, or one of the
// tables of the bets' accounts and the numbers' story, or their summary.

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/stream_sink.h"
#include "files/read_bets.h"
#include "files/read_error.h"
#include "files/read_message.h"
#include "files/start_up.h"
#include "platform/decimal_separator.h"
#include "platform/reading_lock.h"
#include "platform/write_all.h"
#include "report/literal_check.h"
#include "report/number_stats.h"
#include "report/run_check.h"
#include "report/table_text.h"
#include "text/texts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using kolomir::cli::Command;

// Writes all of `text` as the report goes out: unchanged bytes to a file or pipe, readable
// text on a console; false, with errno set, when it cannot.
bool WriteText(int fd, std::string_view text) {
    const int error = kolomir::WriteAllOutput(fd, text);
    errno = error;
    return error == 0;
}

void Complain(const std::string& message) {
    (void)WriteText(STDERR_FILENO, "kolomir-report: " + message + "\n");
}

void WarnAboutSkippedLines(const kolomir::SkippedLines& skipped, const std::string& path) {
    if (!skipped.Empty())
        Complain(kolomir::Tr(kolomir::TextId::ReportWarning, {skipped.Message(path)}));
}

// Numbers in the report follow the user's locale; C and POSIX give ".".
std::string UserDecimalSeparator() {
    kolomir::AdoptUserNumericLocale();
    return kolomir::LocaleDecimalSeparator();
}

int PrintAndExit(std::string_view text) {
    if (!WriteText(STDOUT_FILENO, text)) {
        Complain(std::strerror(errno));
        return 1;
    }
    return 0;
}

std::vector<kolomir::BetResult> Accounts(const kolomir::Model& model,
                                         const kolomir::cli::Counting& counting) {
    return counting.literal ? kolomir::CheckBetsLiteral(model)
                            : kolomir::CheckBets(model, counting.settings);
}

int Report(const Command& command, const kolomir::cli::Counting& counting) {
    const std::string separator = UserDecimalSeparator();
    const auto model = std::make_unique<kolomir::Model>();
    WarnAboutSkippedLines(kolomir::StartUp(*model, command.historyPath), command.historyPath);
    if (command.betsPath)
        WarnAboutSkippedLines(kolomir::ReadBets(*model, *command.betsPath), *command.betsPath);
    // A file that a cut-short write had left half written was read as it was before that write.
    for (const std::string& path : kolomir::TakeRestoredFiles())
        Complain(kolomir::Tr(kolomir::TextId::FileRestoredReport, {path}));
    kolomir::cli::StreamSink sink(STDOUT_FILENO);
    // The tables and the summary go out through the report's own sink, in pieces of whole lines.
    const kolomir::TextOut out = [&](std::string_view lines) { sink.PrintBlock(lines); };
    switch (command.action) {
    case Command::Action::BetsCsv:
        kolomir::WriteBetsCsv(Accounts(*model, counting), out);
        break;
    case Command::Action::NumbersCsv:
        kolomir::WriteNumbersCsv(kolomir::CountNumbers(*model), out);
        break;
    case Command::Action::PairsCsv:
        kolomir::WritePairsCsv(kolomir::CountNumbers(*model), out);
        break;
    case Command::Action::Summary: {
        std::optional<kolomir::BetTotals> actual;
        if (command.betsPath)
            actual = kolomir::Total(Accounts(*model, counting));
        out(kolomir::SummaryText(kolomir::CountNumbers(*model),
                                 kolomir::ExpectedTicketReturn(*model), actual, separator));
        break;
    }
    default:
        if (counting.literal)
            kolomir::RunCheckLiteral(*model, command.shablon, sink, separator);
        else
            kolomir::RunCheck(*model, command.shablon, sink, separator, counting.settings);
        break;
    }
    sink.Finish();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Its own messages in the user's language, as the window's and kolomir-draws'; the report,
    // the tables and the summary are the same bytes in every language.
    kolomir::UseSystemLanguage();
    const kolomir::cli::CommandArguments arguments(argc, argv);
    Command command;
    try {
        command = kolomir::cli::ParseCommandLine(arguments.View());
    } catch (const kolomir::cli::UsageError& error) {
        Complain(error.what());
        (void)WriteText(STDERR_FILENO, kolomir::cli::Usage());
        return 2;
    }
    switch (command.action) {
    case Command::Action::Help:
        return PrintAndExit(kolomir::cli::Help());
    case Command::Action::Version:
        return PrintAndExit(kolomir::cli::Version());
    default:
        break;
    }
    kolomir::cli::Counting counting;
    try {
        counting = kolomir::cli::ParseCounting(std::getenv("KOLOMIR_KERNEL"),
                                               std::getenv("KOLOMIR_THREADS"));
    } catch (const kolomir::cli::UsageError& error) {
        Complain(error.what());
        return 2;
    }
    try {
        return Report(command, counting);
    } catch (const kolomir::ReadError& error) {
        // As compilers and GNU tools name a place in a file, so that editors can jump to it.
        const std::string place =
            error.Line() > 0 ? error.Path() + ":" + std::to_string(error.Line()) : error.Path();
        Complain(place + (place.empty() ? "" : ": ") + kolomir::ReadErrorText(error));
        return 1;
    } catch (const std::bad_alloc&) {
        Complain(std::string(kolomir::Tr(kolomir::TextId::OutOfMemory)));
        return 1;
    } catch (const std::exception& error) {
        Complain(error.what());
        return 1;
    }
}
