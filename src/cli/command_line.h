#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace kolomir::cli {

/// What kolomir-report was asked to do.
struct Command {
    enum class Action { Report, Help, Version };
    Action action = Action::Report;
    bool shablon = false;
    std::string historyPath;
    std::string betsPath;
};

/// Arguments that kolomir-report cannot make sense of; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one-line synopsis, ending in a newline.
extern const char* const kUsage;

/// The --help text, ending in a newline.
extern const char* const kHelp;

/// Reads the arguments that follow the program name; throws UsageError on a wrong one.
/// --help and --version win over whatever follows them.
Command ParseCommandLine(std::span<const char* const> arguments);

} // namespace kolomir::cli
