// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_message.h"

#include "files/line_reader.h"
#include "text/texts.h"

namespace kolomir {

std::string ReadErrorText(const ReadError& error) {
    switch (error.Problem()) {
    case ReadProblem::LineTooLong:
        return Tr(TextId::LineTooLong, {std::to_string(kMaxLineBytes >> 30)});
    case ReadProblem::Busy:
        return std::string(Tr(TextId::ReadBusy));
    case ReadProblem::NotAFile:
        return std::string(Tr(TextId::NotAFile));
    default:
        return error.what();
    }
}

} // namespace kolomir
