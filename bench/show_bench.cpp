// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Show" in the real window, offscreen, beside the command on the same files: from the click to
// the report painted, the window's peak memory, moving about the report and the Bets table, and
// saving the report.
//
// Usage: kolomir_show_bench [HISTORY]   (default: the real history beside the checkout; when it
// is missing, a seeded stand-in of as many draws, which the output says)

#include "app/main_window.h"
#include "app/report_view.h"
#include "app/seams.h"
#include "app/table_widget.h"
#include "bench_cases.h"
#include "support/test_paths.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace kolomir;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t kRealDraws = 1238;
constexpr std::int32_t kBets = 100001;

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's resident memory and its peak since the last reset, in MiB.
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    return 0;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Watches the window's thread from the click on "Show" to the report painted: a timer that asks
// for a turn of the event loop every few milliseconds, and the paints of the busy dialog. A turn
// that comes late is a time the window could not paint: the dialog stood still.
class FrameGaps final : public QObject {
public:
    FrameGaps() {
        probe_.setTimerType(Qt::PreciseTimer);
        probe_.setInterval(5);
        connect(&probe_, &QTimer::timeout, this, [this] { turns_.push_back(Now()); });
    }

    void Start() {
        clock_.start();
        turns_ = {0};
        dialogPaints_.clear();
        qApp->installEventFilter(this);
        probe_.start();
    }
    void Stop() {
        turns_.push_back(Now());
        probe_.stop();
        qApp->removeEventFilter(this);
    }

    /// The wait before the busy dialog came up: the window is held, as for any short command.
    double HeldMs() const { return dialogPaints_.empty() ? 0 : LargestGap(0, dialogPaints_[0]); }
    /// The longest the window's thread went without a turn once the dialog was up, to the end;
    /// 0 when the run ended before the dialog came up.
    double LargestGapMs() const {
        return dialogPaints_.empty() ? 0 : LargestGap(dialogPaints_[0], turns_.back());
    }
    /// The longest the dialog went without a paint while it was up.
    double LargestDialogGapMs() const {
        double largest = 0;
        for (std::size_t i = 1; i < dialogPaints_.size(); ++i)
            largest = std::max(largest, dialogPaints_[i] - dialogPaints_[i - 1]);
        return largest;
    }
    std::size_t DialogPaints() const { return dialogPaints_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->objectName() == QLatin1String("BusyDialog"))
                dialogPaints_.push_back(Now());
        }
        return false;
    }

private:
    double Now() const { return double(clock_.nsecsElapsed()) / 1e6; }
    // The largest step between the turns in [from, to], the ends counted as turns.
    double LargestGap(double from, double to) const {
        double largest = 0;
        double last = from;
        for (const double turn : turns_) {
            if (turn <= from)
                continue;
            const double at = std::min(turn, to);
            largest = std::max(largest, at - last);
            last = at;
            if (turn >= to)
                break;
        }
        return largest;
    }

    QElapsedTimer clock_;
    QTimer probe_;
    std::vector<double> turns_;
    std::vector<double> dialogPaints_;
};

void WriteDraws(const QString& path, std::int32_t draws) {
    bench::Numbers numbers(20261216);
    std::ofstream out(QFile::encodeName(path).toStdString());
    for (std::int32_t d = 1; d <= draws; ++d) {
        const auto picked = numbers.Pick(6);
        out << d;
        for (int i = 0; i < 6; ++i)
            out << ' ' << picked[std::size_t(i)];
        out << '\n';
    }
}

void WriteBets(const QString& path, std::uint32_t fewest, std::uint32_t most) {
    bench::Numbers numbers(20261215);
    std::ofstream out(QFile::encodeName(path).toStdString());
    for (std::int32_t b = 0; b < kBets; ++b) {
        const std::uint32_t size = fewest + numbers.Below(most - fewest + 1);
        const auto picked = numbers.Pick(size);
        for (std::uint32_t i = 0; i < size; ++i)
            out << picked[i] << (i + 1 < size ? ' ' : '\n');
    }
}

// The seconds to take `mib` MiB of memory never touched before, as the report store takes it
// (huge pages), after a pause that lets what was freed go back to the host. On this virtual
// machine, which hands free memory back to its host two seconds after it is freed, that costs
// the host's page faults, some 2 s a GiB, while memory freed a moment ago, or the scattered pages
// that a deleted file leaves, come back at once. The command writes into the page cache, which
// mostly finds the latter; the window's first run needs the former, and its second reuses what
// the first freed. On a machine without free page reporting this is what zeroing costs.
double FreshMemorySeconds(double mib) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto bytes = std::size_t(mib * (1 << 20)) & ~((std::size_t(2) << 20) - 1);
    void* memory = ::operator new(bytes, std::align_val_t(std::size_t(2) << 20));
    static_cast<void>(::madvise(memory, bytes, MADV_HUGEPAGE));
    const double seconds = Seconds([&] { std::memset(memory, 1, bytes); });
    ::operator delete(memory, std::align_val_t(std::size_t(2) << 20));
    return seconds;
}

// kolomir-report on the folder's files, its report written to `out`; the best of `runs`. Each
// run writes a new file: truncating the last report would cost as much as writing it.
double CommandSeconds(const QString& folder, const QString& out, int runs) {
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        QFile::remove(out);
        const std::string outPath = QFile::encodeName(out).toStdString();
        const std::string binary = kolomir::test::kReportBinary;
        best = std::min(
            best, Seconds([&] {
                posix_spawn_file_actions_t actions;
                posix_spawn_file_actions_init(&actions);
                posix_spawn_file_actions_addchdir_np(&actions,
                                                     QFile::encodeName(folder).constData());
                posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                                 O_WRONLY | O_CREAT | O_TRUNC, 0644);
                std::vector<char*> argv = {const_cast<char*>(binary.c_str()),
                                           const_cast<char*>("bets.txt"), nullptr};
                pid_t pid = 0;
                if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0)
                    waitpid(pid, nullptr, 0);
                posix_spawn_file_actions_destroy(&actions);
            }));
    }
    return best;
}

bool SameFiles(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    while (!first.atEnd())
        if (first.read(1 << 24) != second.read(1 << 24))
            return false;
    return true;
}

double Ms(double seconds) {
    return seconds * 1000;
}

void RunCase(const char* caseKey, const char* name, const QString& history, std::int32_t draws,
             std::uint32_t fewest, std::uint32_t most) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    const QString historyPath = folder.filePath(QStringLiteral("6x45.txt"));
    if (draws == 0)
        QFile::copy(history, historyPath);
    else
        WriteDraws(historyPath, draws);
    const QString bets = folder.filePath(QStringLiteral("bets.txt"));
    WriteBets(bets, fewest, most);
    const QString commandReport = folder.filePath(QStringLiteral("command.txt"));
    const double command = CommandSeconds(folder.path(), commandReport, 3);
    const double reportMiB = double(QFile(commandReport).size()) / (1 << 20);

    QDir::setCurrent(folder.path());
    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    Seams seams = DesktopSeams();
    seams.chooseFile = [&](QFileDialog&) { return bets; };
    seams.chooseSaveFile = [&](QFileDialog&) { return saved; };
    auto model = std::make_unique<Model>();
    auto form = std::make_unique<TForm1>(*model, seams, QString());
    form->show();
    form->findChild<QAction*>(QStringLiteral("Menu_Open"))->trigger();
    auto* show = form->findChild<QPushButton*>(QStringLiteral("Button_Show"));
    auto* memo = form->findChild<ReportView*>(QStringLiteral("Memo1"));
    QApplication::processEvents();

    const double before = StatusMiB("VmRSS:");
    ResetPeak();
    FrameGaps gaps;
    gaps.Start();
    const double click = Seconds([&] {
        show->click();
        form->repaint();
    });
    gaps.Stop();
    const double peak = StatusMiB("VmHWM:");
    const double kept = StatusMiB("VmRSS:");

    // What the report area adds to the run: laying out the whole report once.
    WrapMetrics metrics;
    metrics.width = memo->viewport()->width() - 8;
    const QFontMetrics font(memo->font());
    for (int c = 0; c < 128; ++c)
        metrics.ascii[std::size_t(c)] = font.horizontalAdvance(QChar(c));
    const double layout = Seconds([&] { ReportLayout(memo->Area().Report(), metrics); });

    // A move in a view, timed to the view painted; the report area and the Bets table alike.
    auto timed = [&](QAbstractScrollArea* view, const std::function<void()>& move) {
        return Ms(Seconds([&] {
            move();
            view->viewport()->repaint();
        }));
    };
    auto key = [&](QAbstractScrollArea* view, int k,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(view, &press);
    };
    auto wheel = [&](QAbstractScrollArea* view) {
        QWheelEvent event(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    auto toMiddle = [&](QAbstractScrollArea* view) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    };
    const double ctrlHome = timed(memo, [&] { key(memo, Qt::Key_Home, Qt::ControlModifier); });
    const double middle = timed(memo, [&] { toMiddle(memo); });
    const double pageDown = timed(memo, [&] { key(memo, Qt::Key_PageDown); });
    const double wheelStep = timed(memo, [&] { wheel(memo); });
    const double ctrlEnd = timed(memo, [&] { key(memo, Qt::Key_End, Qt::ControlModifier); });

    // The same moves in the Bets view, one row per bet.
    form->findChild<QTabBar*>()->setCurrentIndex(int(MainView::Bets));
    auto* table = form->findChild<TableWidget*>(QStringLiteral("Table_Bets"));
    QApplication::processEvents();
    double tableSlowest = 0;
    for (const auto& move : std::vector<std::function<void()>>{
             [&] { key(table, Qt::Key_Down); },
             [&] { key(table, Qt::Key_PageDown); },
             [&] { wheel(table); },
             [&] { toMiddle(table); },
             [&] { key(table, Qt::Key_End, Qt::ControlModifier); },
             [&] { key(table, Qt::Key_PageUp, Qt::ShiftModifier); },
             [&] { key(table, Qt::Key_Home, Qt::ControlModifier); },
         })
        tableSlowest = std::max(tableSlowest, timed(table, move));
    form->findChild<QTabBar*>()->setCurrentIndex(int(MainView::Report));
    auto* saveReport = form->findChild<QAction*>(QStringLiteral("Menu_SaveReport"));
    const double save = Seconds([&] { saveReport->trigger(); });
    const bool same = SameFiles(saved, commandReport);
    // Over the first one removed, as the command's runs are timed.
    QFile::remove(saved);
    const double saveAgain = Seconds([&] { saveReport->trigger(); });
    const bool sameAgain = SameFiles(saved, commandReport);
    QFile::remove(saved);

    ResetPeak();
    FrameGaps secondGaps;
    secondGaps.Start();
    const double again = Seconds([&] {
        show->click();
        form->repaint();
    });
    secondGaps.Stop();
    const double secondPeak = StatusMiB("VmHWM:");
    // The second run took fresh memory too, the first report being on show until it was whole;
    // from the third on, a run gets back the memory of the report before last, as a player's
    // next clicks do.
    const double steady = Seconds([&] {
        show->click();
        form->repaint();
    });
    // What the window holds between runs: the report on show, and anything kept for the next.
    const double idle = StatusMiB("VmRSS:");

    std::printf("\n%s: report %.1f MiB, %lld rows in the report area\n", name, reportMiB,
                static_cast<long long>(memo->verticalScrollBar()->maximum()));
    std::printf("  command, report to a file (best of 3)   %8.3f s\n", command);
    std::printf("  window, click to painted                %8.3f s  (%.2f x the command)\n", click,
                click / command);
    std::printf("  laying out the whole report at once     %8.3f s  (done by the run's job)\n",
                layout);
    std::printf("  window, a second click                  %8.3f s  (%.2f x the command)\n", again,
                again / command);
    std::printf("  window, a third click                   %8.3f s  (%.2f x the command)\n", steady,
                steady / command);
    auto frames = [](const char* which, const FrameGaps& watched) {
        if (watched.DialogPaints() == 0)
            std::printf("  frames, %s: no busy dialog, the run ended within its threshold\n",
                        which);
        else
            std::printf("  frames, %s: held %.0f ms until the busy dialog; from then to the "
                        "report painted the largest gap %.1f ms (the dialog painted %zu times, "
                        "at most %.1f ms apart)\n",
                        which, watched.HeldMs(), watched.LargestGapMs(), watched.DialogPaints(),
                        watched.LargestDialogGapMs());
    };
    frames("first click", gaps);
    frames("second click", secondGaps);
    std::printf("  window memory: %.0f MiB before, peak %.0f MiB (%.0f over the report and what "
                "was there before), %.0f MiB kept; peak of a second run %.0f MiB; %.0f MiB between "
                "runs from the third on\n",
                before, peak, peak - before - reportMiB, kept, secondPeak, idle);
    std::printf("  Ctrl+Home %.1f ms, scroll bar to the middle %.1f ms, PgDn %.1f ms, wheel %.1f "
                "ms, Ctrl+End %.1f ms\n",
                ctrlHome, middle, pageDown, wheelStep, ctrlEnd);
    std::printf("  Bets table, %d rows: the slowest of Down, PgDn, wheel, scroll bar to the "
                "middle, Ctrl+End, Shift+PgUp, Ctrl+Home %.1f ms\n",
                kBets, tableSlowest);
    std::printf("  Save report...                          %8.3f s  (%.2f x the command), %s\n",
                save, save / command,
                same && sameAgain ? "the command's bytes" : "DIFFERS from the command's report");
    std::printf("  Save report... again, the first removed %8.3f s  (%.2f x the command)\n",
                saveAgain, saveAgain / command);
    const double fresh = FreshMemorySeconds(reportMiB);
    std::printf("  taking the report's size in memory never touched before: %.3f s\n", fresh);
    // For bench/run, which runs this a few times and holds the medians to the targets.
    std::printf(
        "json: {\"case\": \"%s\", \"report_mib\": %.1f, \"command_s\": %.4f, "
        "\"click_s\": %.4f, \"again_s\": %.4f, \"steady_s\": %.4f, \"gap_ms\": %.1f, "
        "\"second_gap_ms\": %.1f, \"dialog\": %s, \"held_ms\": %.1f, "
        "\"peak_mib\": %.1f, \"kept_mib\": %.1f, \"second_peak_mib\": %.1f, \"idle_mib\": %.1f, "
        "\"ctrl_home_ms\": %.2f, \"middle_ms\": %.2f, \"page_down_ms\": %.2f, "
        "\"wheel_ms\": %.2f, \"ctrl_end_ms\": %.2f, \"table_step_ms\": %.2f, "
        "\"save_s\": %.4f, "
        "\"save_again_s\": %.4f, \"fresh_memory_s\": %.4f, \"saved_same\": %s}\n",
        caseKey, reportMiB, command, click, again, steady, gaps.LargestGapMs(),
        secondGaps.LargestGapMs(), gaps.DialogPaints() > 0 ? "true" : "false", gaps.HeldMs(), peak,
        kept, secondPeak, idle, ctrlHome, middle, pageDown, wheelStep, ctrlEnd, tableSlowest, save,
        saveAgain, fresh, same && sameAgain ? "true" : "false");
    std::fflush(stdout);
    form.reset();
    QDir::setCurrent(previous);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QString history =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromUtf8(kolomir::test::kRealHistory);
    std::int32_t realDraws = 0;
    if (!QFile::exists(history)) {
        std::printf("The real history is not at %s: a seeded stand-in of %d draws takes its "
                    "place.\n",
                    qPrintable(history), kRealDraws);
        realDraws = kRealDraws;
    } else {
        std::printf("History: %s\n", qPrintable(history));
    }
    RunCase("real", "real history x 100,001 bets of sizes 6..19", history, realDraws, 6, 19);
    RunCase("capacity", "50,000 draws x 100,001 six-number bets", history, 50000, 6, 6);
    return 0;
}
