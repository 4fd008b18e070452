// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_sink.h"

#include <string>
#include <string_view>

namespace kolomir {

/// Keeps the whole report as one text, every line ended by '\n': the bytes the command prints,
/// for a test to compare or to hand on whole.
class TextSink final : public ReportSink {
public:
    /// Forgets what the report held.
    void Clear() override { text_.clear(); }
    /// Appends the line and its '\n'.
    void Print(std::string_view line) override {
        text_ += line;
        text_ += '\n';
    }
    /// Appends the lines as they are.
    void PrintBlock(std::string_view lines) override { text_ += lines; }
    /// The report so far.
    const std::string& Text() const { return text_; }
    /// Hands the report over, leaving the sink empty.
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace kolomir
