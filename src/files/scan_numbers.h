#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kolomir {

/// The numbers of the line being read: positions past the last number found stay 0.
using LineNumbers = std::array<std::int32_t, 21>;

/// Cuts one line into whole decimal numbers and takes at most `limit` (1..21) of them into
/// `numbers`; returns how many it took. Only ASCII digits carry meaning; the line ends for the
/// scan at its first NUL byte. A completed digit run above 2147483647 throws a ReadError that
/// names the run as written; digits after the last number taken are never converted.
int ScanNumbers(std::string_view line, int limit, LineNumbers& numbers);

} // namespace kolomir
