// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir::cli {

/// One option a command takes, as GNU tools spell them: `--name`, and for one with a value
/// `--name VALUE` or `--name=VALUE`.
struct Option {
    enum class Value {
        None,     ///< a switch: `--name=VALUE` is an unknown option
        Any,      ///< any text, an empty one too
        NonEmpty, ///< an empty value is as good as none: a slip on the command line
    };
    constexpr Option(std::string_view name_, Value value_ = Value::None,
                     std::optional<TextId> missing_ = std::nullopt)
        : name(name_), value(value_), missing(missing_) {}

    std::string_view name; ///< with its dashes
    Value value;
    /// The usage error when the value is missing (or empty, for NonEmpty).
    std::optional<TextId> missing;
};

/// Reads a command's arguments one at a time, so that the command deals with each before the
/// next is looked at: an option that ends the reading (--help) wins over a wrong one after it.
/// An argument of one character ("-" is standard input) or not starting with '-', and every
/// argument after "--", is positional. Throws UsageError on an unknown option and on a missing
/// value, with the option's own words.
class OptionScanner {
public:
    OptionScanner(std::span<const char* const> arguments, std::span<const Option> options);

    /// Moves to the next option or positional argument; false past the last one.
    bool Next();

    /// The option found, or null for a positional argument.
    const Option* Found() const { return found_; }
    /// Whether the option found is `name`.
    bool Is(std::string_view name) const { return found_ && found_->name == name; }
    /// The positional argument, or the option's value (empty for a switch).
    std::string_view Value() const { return value_; }

private:
    std::span<const char* const> arguments_;
    std::span<const Option> options_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    const Option* found_ = nullptr;
    std::string_view value_;
};

/// The program's arguments after its name in UTF-8, held with the pointers a scanner reads.
class CommandArguments {
public:
    /// `argc` and `argv` as main was given them.
    CommandArguments(int argc, char** argv);
    CommandArguments(const CommandArguments&) = delete;
    CommandArguments& operator=(const CommandArguments&) = delete;

    std::span<const char* const> View() const { return pointers_; }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

} // namespace kolomir::cli
