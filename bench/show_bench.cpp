// "Show" in the real window, offscreen: from the click to the report standing in Memo1 and the
// window painted, for the real history and 10,000 bets of sizes 6..19.

#include "app/seams.h"
#include "app/unit1.h"
#include "bench_cases.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

using namespace kolomir;

// Writes `count` seeded bets of sizes 6..19 as a bet list file.
void WriteBets(const QString& path, std::int32_t count) {
    bench::Numbers numbers(20261215);
    std::ofstream out(QFile::encodeName(path).toStdString());
    for (std::int32_t b = 0; b < count; ++b) {
        const std::uint32_t size = 6 + numbers.Below(14);
        const auto picked = numbers.Pick(size);
        for (std::uint32_t i = 0; i < size; ++i)
            out << picked[i] << (i + 1 < size ? ' ' : '\n');
    }
}

void BM_ShowInTheWindow(benchmark::State& state) {
    if (!QFile::exists(QStringLiteral(KOLOMIR_REAL_HISTORY))) {
        state.SkipWithError("the real history is not beside this checkout");
        return;
    }
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QFile::copy(QStringLiteral(KOLOMIR_REAL_HISTORY), folder.filePath(QStringLiteral("6x45.txt")));
    QDir::setCurrent(folder.path());
    const QString bets = folder.filePath(QStringLiteral("bets.txt"));
    WriteBets(bets, std::int32_t(state.range(0)));

    Seams seams = DesktopSeams();
    seams.chooseFile = [&](QFileDialog&) { return bets; };
    auto model = std::make_unique<Model>();
    TForm1 form(*model, seams, QString());
    form.show();
    form.findChild<QAction*>(QStringLiteral("Menu_Open"))->trigger();
    auto* show = form.findChild<QPushButton*>(QStringLiteral("Button_Show"));
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));

    for (auto _ : state) {
        show->click();
        form.repaint();
        benchmark::DoNotOptimize(memo->document()->blockCount());
    }
    state.counters["report_lines"] = double(memo->document()->blockCount());
    QDir::setCurrent(previous);
}
BENCHMARK(BM_ShowInTheWindow)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
