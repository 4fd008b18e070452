// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/command_line.h"
#include "platform/arguments.h"

namespace kolomir::cli {

// Both spans are views and Found() returns a pointer into `options`, so the two arrays must
// outlive the scanner.
OptionScanner::OptionScanner(std::span<const char* const> arguments,
                             std::span<const Option> options)
    : arguments_(arguments), options_(options) {}

bool OptionScanner::Next() {
    for (;;) {
        if (next_ == arguments_.size())
            return false;
        const std::string_view argument = arguments_[next_++];
        found_ = nullptr;
        // Set up as a positional argument first; only a matched option overwrites both fields
        // below.
        value_ = argument;
        if (optionsEnded_ || argument.size() < 2 || argument.front() != '-')
            return true;
        if (argument == "--") {
            optionsEnded_ = true;
            continue;
        }
        for (const Option& option : options_) {
            std::optional<std::string_view> value;
            if (argument == option.name) {
                // The next argument is the value whatever it looks like, "--" and "-x" too.
                if (option.value != Option::Value::None && next_ < arguments_.size())
                    value = arguments_[next_++];
                else if (option.value == Option::Value::None)
                    value = std::string_view();
            } else if (option.value != Option::Value::None && argument.starts_with(option.name) &&
                       argument[option.name.size()] == '=') {
                // An exact match was handled above, so the argument is longer than the name and
                // the index stays in range. `--name=a=b` yields "a=b", and `--name=` an empty
                // value.
                value = argument.substr(option.name.size() + 1);
            } else {
                continue;
            }
            // A switch always has a value here, so only options that take one need `missing` set.
            if (!value || (value->empty() && option.value == Option::Value::NonEmpty))
                throw UsageError(std::string(Tr(*option.missing)));
            found_ = &option;
            value_ = *value;
            return true;
        }
        throw UsageError(Tr(TextId::UsageUnknownOption, {argument}));
    }
}

CommandArguments::CommandArguments(int argc, char** argv) : texts_(Utf8Arguments(argc, argv)) {
    pointers_.reserve(texts_.size());
    // The pointers lead into the strings of `texts_`, which must not change afterwards; a copied
    // object would still point into the original's strings.
    for (const std::string& text : texts_)
        pointers_.push_back(text.c_str());
}

} // namespace kolomir::cli
