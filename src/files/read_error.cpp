#include "files/read_error.h"

#include <cerrno>

namespace kolomir {

std::string IoErrorMessage(int error) {
    switch (error) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

void ThrowIoError(int error) {
    throw ReadError(IoErrorMessage(error));
}

void ThrowConversionError(std::string_view digits) {
    std::string message = "'";
    message += digits;
    message += "' is not a valid integer value";
    throw ReadError(message);
}

} // namespace kolomir
