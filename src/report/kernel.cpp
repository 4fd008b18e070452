// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/kernel.h"

#include "report/draw_kernels.h"

#include <array>
#include <vector>

namespace kolomir {

namespace {

// Indexed by the enumerator's value, so the order must follow the enum: Avx2 is 1 and finds
// "avx2". KernelNamed turns a position back into a Kernel the same way.
constexpr std::array<std::string_view, 3> kNames = {"portable", "avx2", "avx512"};

bool Supports(Kernel kernel) {
#if defined(__x86_64__) && defined(__GNUC__)
    // These also check that the system saves the wide registers across task switches.
    __builtin_cpu_init();
    // Both vector kernels name these three in their target sets. With the features tested below
    // they must cover everything those sets list, or a kernel could be chosen whose instructions
    // the processor rejects.
    const bool bits = __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("popcnt");
    switch (kernel) {
    case Kernel::Portable:
        return true;
    case Kernel::Avx2:
        return bits && __builtin_cpu_supports("avx2");
    case Kernel::Avx512:
        return bits && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2") &&
               __builtin_cpu_supports("avx512vpopcntdq");
    }
    return false;
#else
    return kernel == Kernel::Portable;
#endif
}

// The processor is probed once, on the first call, and the list then stays unchanged, so the span
// from AvailableKernels keeps pointing at valid entries. Portable passes on every platform, so the
// list is never empty and FastestKernel may take its last entry.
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

// Does not ask whether the processor can run the kernel; CanRun answers that. Off x86-64 the
// vector cases drop out and every value gets the portable function.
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

BetsKernel BetsKernelFunction(Kernel kernel) {
    switch (kernel) {
#if defined(__x86_64__)
    case Kernel::Avx512:
        return &CountBetsAvx512;
    case Kernel::Avx2:
        return &CountBetsAvx2;
#endif
    default:
        return &CountBetsPortable;
    }
}

} // namespace detail

} // namespace kolomir
