#include "files/scan_numbers.h"

#include "files/read_error.h"

#include <algorithm>
#include <limits>

namespace kolomir {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

int ScanNumbers(std::string_view line, int limit, LineNumbers& numbers) {
    numbers.fill(0);
    limit = std::clamp(limit, 0, int(numbers.size()));
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
        line = line.substr(0, nul);

    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    int count = 0;
    std::size_t i = 0;
    while (i < line.size() && count < limit) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::uint64_t value = 0;
        for (; i < line.size() && IsDigit(line[i]); ++i) {
            if (value <= kMax)
                value = value * 10 + std::uint64_t(line[i] - '0');
        }
        if (value > kMax)
            ThrowConversionError(line.substr(start, i - start));
        numbers[std::size_t(count++)] = std::int32_t(value);
    }
    return count;
}

} // namespace kolomir
