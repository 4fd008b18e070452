#include "report/kernel.h"

#include "report/draw_kernels.h"

#include <array>
#include <vector>

namespace kolomir {

namespace {

constexpr std::array<std::string_view, 3> kNames = {"portable", "avx2", "avx512"};

bool Supports(Kernel kernel) {
#if defined(__x86_64__) && defined(__GNUC__)
    // These also check that the system saves the wide registers across task switches.
    __builtin_cpu_init();
    const bool bits = __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("popcnt");
    switch (kernel) {
    case Kernel::Portable:
        return true;
    case Kernel::Avx2:
        return bits && __builtin_cpu_supports("avx2");
    case Kernel::Avx512:
        return bits && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2");
    }
    return false;
#else
    return kernel == Kernel::Portable;
#endif
}

const std::vector<Kernel>& Available() {
    static const std::vector<Kernel> kernels = [] {
        std::vector<Kernel> found;
        for (const Kernel kernel : {Kernel::Portable, Kernel::Avx2, Kernel::Avx512}) {
            if (Supports(kernel))
                found.push_back(kernel);
        }
        return found;
    }();
    return kernels;
}

} // namespace

std::span<const Kernel> AvailableKernels() {
    return Available();
}

Kernel FastestKernel() {
    return Available().back();
}

bool CanRun(Kernel kernel) {
    for (const Kernel available : Available()) {
        if (available == kernel)
            return true;
    }
    return false;
}

std::string_view KernelName(Kernel kernel) {
    return std::size_t(kernel) < kNames.size() ? kNames[std::size_t(kernel)] : "unknown";
}

std::optional<Kernel> KernelNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return Kernel(i);
    }
    return std::nullopt;
}

namespace detail {

DrawKernel KernelFunction(Kernel kernel) {
    switch (kernel) {
#if defined(__x86_64__)
    case Kernel::Avx512:
        return &CountDrawAvx512;
    case Kernel::Avx2:
        return &CountDrawAvx2;
#endif
    default:
        return &CountDrawPortable;
    }
}

void Tallies::Add(const Tallies& other) {
    for (std::size_t row = 0; row < planes.size(); ++row) {
        for (std::size_t m = 0; m < planes[row].size(); ++m)
            planes[row][m] += other.planes[row][m];
        for (std::size_t k = 0; k < side[row].size(); ++k)
            side[row][k] += other.side[row][k];
    }
}

void Tallies::AddTo(PairCounts& pairs, const BetPlanes& bets, std::uint64_t draws) const {
    for (std::size_t row = 0; row < planes.size(); ++row) {
        // b0 marks the counts 1, 3, 5; b1 the counts 2, 3, 6; b2 the counts 4, 5, 6; and each
        // pair of bits one count of its own.
        const auto& [b0, b1, b2, b01, b02, b12] = planes[row];
        std::array<std::uint64_t, kMaxMatches + 1> counts{};
        counts[3] = b01;
        counts[5] = b02;
        counts[6] = b12;
        counts[1] = b0 - b01 - b02;
        counts[2] = b1 - b01 - b12;
        counts[4] = b2 - b02 - b12;
        std::uint64_t matched = 0;
        for (int matches = 1; matches <= kMaxMatches; ++matches)
            matched += counts[std::size_t(matches)];
        counts[0] = bets.planeBets[row] * draws - matched;
        const int priceRow = int(row) + kMinBetSize;
        for (int matches = 0; matches <= kMaxMatches; ++matches) {
            pairs.Add(priceRow, matches, counts[std::size_t(matches)]);
            pairs.Add(priceRow, matches, side[row][std::size_t(matches)]);
        }
    }
}

} // namespace detail

} // namespace kolomir
