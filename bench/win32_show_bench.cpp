// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Show" in the real Win32 window, in this process, beside the command on the same files: from
// the click to the report painted, and where that time goes: the thread's start, the run, and
// what follows it (the layout, the hand-over to the window, the paint). bench/run runs it under
// wine in turns with kolomir_show_bench, the Qt window's.
//
// Usage: kolomir_win32_show_bench [HISTORY]   (default: the real history beside the checkout;
// when it is missing, a seeded stand-in of as many draws, which the output says)

#include "bench_cases.h"
#include "model/model.h"
#include "report/report_sink.h"
#include "report/run_check.h"
#include "shell/window_shell.h"
#include "win32/control_ids.h"
#include "win32/main_window.h"

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kolomir;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t kRealDraws = 1238;
constexpr std::int32_t kBets = 100001;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Seconds(start, Clock::now());
}

void WriteDraws(const std::filesystem::path& path, std::int32_t draws) {
    bench::Numbers numbers(20261216);
    std::ofstream out(path, std::ios::binary);
    for (std::int32_t d = 1; d <= draws; ++d) {
        const auto picked = numbers.Pick(6);
        out << d;
        for (int i = 0; i < 6; ++i)
            out << ' ' << picked[std::size_t(i)];
        out << '\n';
    }
}

// The same bets as kolomir_show_bench writes.
void WriteBets(const std::filesystem::path& path, std::uint32_t fewest, std::uint32_t most) {
    bench::Numbers numbers(20261215);
    std::ofstream out(path, std::ios::binary);
    for (std::int32_t b = 0; b < kBets; ++b) {
        const std::uint32_t size = fewest + numbers.Below(most - fewest + 1);
        const auto picked = numbers.Pick(size);
        for (std::uint32_t i = 0; i < size; ++i)
            out << picked[i] << (i + 1 < size ? ' ' : '\n');
    }
}

// kolomir-report on the folder's bet list, its report written to a new file `out`; the best of
// `runs`.
double CommandSeconds(const std::filesystem::path& folder, const std::filesystem::path& out,
                      int runs) {
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        std::filesystem::remove(out);
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const HANDLE report = CreateFileW(out.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = report;
        start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring line = L"\"" KOLOMIR_REPORT_BINARY L"\" bets.txt";
        PROCESS_INFORMATION process{};
        best = std::min(best, Seconds([&] {
                            if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
                                               nullptr, folder.c_str(), &start, &process)) {
                                WaitForSingleObject(process.hProcess, INFINITE);
                                CloseHandle(process.hThread);
                                CloseHandle(process.hProcess);
                            }
                        }));
        CloseHandle(report);
    }
    return best;
}

// The seconds to take and fill `mib` MiB of memory never touched before, after a pause that
// lets what was freed go back to the host (see kolomir_show_bench).
double FreshMemorySeconds(double mib) {
    Sleep(3000);
    const auto bytes = std::size_t(mib * (1 << 20));
    auto* memory =
        static_cast<char*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (memory == nullptr)
        return 0;
    const double seconds = Seconds([&] {
        for (std::size_t at = 0; at < bytes; at += 4096)
            memory[at] = 1;
    });
    VirtualFree(memory, 0, MEM_RELEASE);
    return seconds;
}

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Passes the run's report on and counts its bytes, which are then held to the command's.
class CountingSink final : public ReportSink {
public:
    explicit CountingSink(ReportSink& inner) : inner_(inner) {}
    void Clear() override {
        bytes_ = 0;
        inner_.Clear();
    }
    void Print(std::string_view line) override {
        bytes_ += line.size() + 1;
        inner_.Print(line);
    }
    void PrintBlock(std::string_view lines) override {
        bytes_ += lines.size();
        inner_.PrintBlock(lines);
    }
    std::uint64_t Bytes() const { return bytes_; }

private:
    ReportSink& inner_;
    std::uint64_t bytes_ = 0;
};

// When the last run began and ended, on its job's thread, and the bytes it printed.
struct RunTimes {
    std::atomic<Clock::rep> begun{0};
    std::atomic<Clock::rep> ended{0};
    std::atomic<std::uint64_t> bytes{0};
};

struct Click {
    double total = 0; // the click to the report painted
    double start = 0; // to the run's start on the job's thread
    double run = 0;   // the run itself
    double after = 0; // from the run's end to the report painted
};

// Clicks "Show" and waits, as a player does, until the report is painted.
Click ClickShow(HWND main, const RunTimes& times) {
    const auto start = Clock::now();
    SendMessageW(main, WM_COMMAND, IDC_BUTTON_SHOW, 0);
    RedrawWindow(main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    const auto end = Clock::now();
    const Clock::time_point begun{Clock::duration(times.begun.load())};
    const Clock::time_point ended{Clock::duration(times.ended.load())};
    return {Seconds(start, end), Seconds(start, begun), Seconds(begun, ended), Seconds(ended, end)};
}

// Handles whatever the window has queued: paints, the answers of the file dialogs.
void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void RunCase(const char* caseKey, const char* name, const std::filesystem::path& history,
             std::int32_t draws, std::uint32_t fewest, std::uint32_t most) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("kolomir-win32-bench-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    if (draws == 0)
        // The bytes only: a read-only history would leave a copy that cannot be removed.
        std::ofstream(folder / "6x45.txt", std::ios::binary)
            << std::ifstream(history, std::ios::binary).rdbuf();
    else
        WriteDraws(folder / "6x45.txt", draws);
    const std::filesystem::path bets = folder / "bets.txt";
    WriteBets(bets, fewest, most);
    const std::filesystem::path commandReport = folder / "command.txt";
    const double command = CommandSeconds(folder, commandReport, 3);
    const auto commandBytes = std::uint64_t(std::filesystem::file_size(commandReport));
    const double reportMiB = double(commandBytes) / (1 << 20);
    std::filesystem::remove(commandReport);

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    SetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, L"1");
    RunTimes times;
    ShellSettings settings;
    settings.runCheck = [&times](Model& model, bool shablon, ReportSink& sink,
                                 std::string_view separator) {
        times.begun = Clock::now().time_since_epoch().count();
        CountingSink counted(sink);
        RunCheck(model, shablon, counted, separator);
        times.bytes = counted.Bytes();
        times.ended = Clock::now().time_since_epoch().count();
    };
    auto model = std::make_unique<Model>();
    auto form = std::make_unique<win32::TForm1>(*model, GetModuleHandleW(nullptr), L"",
                                                std::move(settings));
    form->ShowCentred();
    const HWND main = form->Handle();
    const std::wstring betsPath = bets.wstring();
    COPYDATASTRUCT answer{};
    answer.dwData = KOLOMIR_ANSWER_OPEN;
    answer.cbData = DWORD(betsPath.size() * sizeof(wchar_t));
    answer.lpData = const_cast<wchar_t*>(betsPath.data());
    SendMessageW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&answer));
    SendMessageW(main, WM_COMMAND, WPARAM(MenuCommand::Open), 0);
    Pump();

    const Click first = ClickShow(main, times);
    const bool firstWhole = times.bytes == commandBytes;
    Pump();
    const Click again = ClickShow(main, times);
    const bool againWhole = times.bytes == commandBytes;
    Pump();
    // The first two runs take their report's memory fresh, as the first report stays on show
    // until the second is whole; from the third on, a run can reuse what the one before last
    // let go.
    const Click third = ClickShow(main, times);
    const bool thirdWhole = times.bytes == commandBytes;
    Pump();
    const double peak = double(MemoryCounters().PeakWorkingSetSize) / (1 << 20);
    // What the window holds between runs: the report on show, and what it keeps for the next.
    const double idle = double(MemoryCounters().WorkingSetSize) / (1 << 20);

    std::printf("\n%s: report %.1f MiB\n", name, reportMiB);
    std::printf("  command under wine, to a file (best of 3) %8.3f s\n", command);
    auto print = [&](const char* which, const Click& click, bool whole) {
        std::printf("  window, %-12s click to painted    %8.3f s  (%.2f x the command): the "
                    "thread's start %.3f s, the run %.3f s, then to painted %.3f s%s\n",
                    which, click.total, click.total / command, click.start, click.run, click.after,
                    whole ? "" : "; NOT the command's bytes");
    };
    print("first click,", first, firstWhole);
    print("second click,", again, againWhole);
    print("third click,", third, thirdWhole);
    std::printf("  window memory: peak working set %.0f MiB; %.0f MiB between runs from the "
                "third on\n",
                peak, idle);
    const double fresh = FreshMemorySeconds(reportMiB);
    std::printf("  taking the report's size in memory never touched before: %.3f s\n", fresh);
    std::printf("json: {\"case\": \"%s\", \"report_mib\": %.1f, \"command_s\": %.4f, "
                "\"click_s\": %.4f, \"again_s\": %.4f, \"steady_s\": %.4f, \"start_s\": %.4f, "
                "\"run_s\": %.4f, \"after_s\": %.4f, \"again_start_s\": %.4f, "
                "\"again_run_s\": %.4f, \"again_after_s\": %.4f, \"peak_mib\": %.1f, "
                "\"idle_mib\": %.1f, \"fresh_memory_s\": %.4f, \"whole\": %s}\n",
                caseKey, reportMiB, command, first.total, again.total, third.total, first.start,
                first.run, first.after, again.start, again.run, again.after, peak, idle, fresh,
                firstWhole && againWhole && thirdWhole ? "true" : "false");
    std::fflush(stdout);

    form.reset();
    // The quit that the closed window posts is for a message loop this program has not.
    Pump();
    SetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, nullptr);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    win32::TForm1::Register(GetModuleHandleW(nullptr));
    std::filesystem::path history =
        std::filesystem::path(argc > 1 ? argv[1] : KOLOMIR_REAL_HISTORY);
    std::int32_t realDraws = 0;
    if (!std::filesystem::exists(history)) {
        std::printf("The real history is not at %s: a seeded stand-in of %d draws takes its "
                    "place.\n",
                    history.string().c_str(), kRealDraws);
        realDraws = kRealDraws;
    } else {
        std::printf("History: %s\n", history.string().c_str());
    }
    RunCase("real", "real history x 100,001 bets of sizes 6..19", history, realDraws, 6, 19);
    RunCase("capacity", "50,000 draws x 100,001 six-number bets", history, 50000, 6, 6);
    return 0;
}
