#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kolomir {

/// A failure to load a file; what() is the message the user sees.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The message for a failed step on a file, by the system's error number
/// ("File not found", "File access denied", "I/O error 5", ...).
std::string IoErrorMessage(int error);

/// Throws the ReadError for a failed step on a file.
[[noreturn]] void ThrowIoError(int error);

/// Throws the ReadError for a digit run whose value is above 2147483647.
[[noreturn]] void ThrowConversionError(std::string_view digits);

} // namespace kolomir
