// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check run counts matches with one of several kernels, all giving the same report; which
// ones a machine can run is known only at run time, so one build runs everywhere.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kolomir {

enum class Kernel : std::uint8_t {
    Portable, ///< plain 64-bit words: runs on any machine
    Avx2,     ///< 256-bit vectors: AVX2, BMI1, BMI2 and POPCNT
    Avx512,   ///< 512-bit vectors: AVX-512 F, BW, VL and VBMI2, BMI2 and POPCNT
};

/// The kernels this machine can run, Portable first and the fastest last.
std::span<const Kernel> AvailableKernels();

/// The fastest kernel this machine can run.
Kernel FastestKernel();

/// Whether this machine can run `kernel`.
bool CanRun(Kernel kernel);

/// The kernel's name: "portable", "avx2" or "avx512" ("unknown" for no kernel of ours).
std::string_view KernelName(Kernel kernel);

/// The kernel called `name`, or nothing when no kernel has that name.
std::optional<Kernel> KernelNamed(std::string_view name);

} // namespace kolomir
