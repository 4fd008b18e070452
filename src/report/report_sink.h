#pragma once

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
};

} // namespace kolomir
