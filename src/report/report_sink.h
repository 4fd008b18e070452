#pragma once

#include <cstddef>
#include <string_view>

namespace kolomir {

/// Where a check run writes its report: the window's report area, a stream, or a test's record.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    /// Empties the report.
    virtual void Clear() = 0;
    /// Appends one line (an empty text appends an empty line).
    virtual void Print(std::string_view line) = 0;
    /// Appends whole lines, each ended by '\n' in `lines`; the same report as one Print per line.
    virtual void PrintBlock(std::string_view lines) {
        // A sink that can take many lines at once (a stream, one text) overrides this; the
        // others still see exactly one Print per line.
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            Print(lines.substr(0, end));
            lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        }
    }
};

} // namespace kolomir
