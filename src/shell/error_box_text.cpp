// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/error_box_text.h"

#include "files/utf8_path.h"
#include "text/texts.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace kolomir {

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The byte offset of the character `count` characters from the start of `text`.
std::size_t AfterCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if (StartsCharacter(text[at]) && count-- == 0)
            break;
    return at;
}

/// The byte offset where the last `count` characters of `text` begin.
std::size_t BeforeLastCharacters(std::string_view text, std::size_t count) {
    std::size_t at = text.size();
    while (at > 0 && count > 0)
        if (StartsCharacter(text[--at]))
            --count;
    return at;
}

} // namespace

std::string ErrorBoxText(std::string_view message) {
    // A number of a million digits would make a box wider than any screen, with its OK button
    // out of reach; both ends of it are what the player needs to find it in his file.
    constexpr std::size_t kKept = 60;
    std::string text;
    const std::size_t head = AfterCharacters(message, kKept);
    const std::size_t tail = BeforeLastCharacters(message, kKept);
    // Cut only when the ellipsis stands for more than one character.
    if (head < tail && AfterCharacters(message.substr(head), 1) < tail - head) {
        text.append(message.substr(0, head));
        text.append("\u2026");
        text.append(message.substr(tail));
    } else {
        text.assign(message);
    }
    // Any byte of a character beyond ASCII sorts after '.' too.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string WithPath(std::string text, const std::string& path, std::int64_t line) {
    if (path.empty())
        return text;
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), failed);
    const std::string where = failed ? path : Utf8OfPath(absolute.lexically_normal());
    text += '\n';
    text += line > 0 ? Tr(TextId::AtLine, {where, std::to_string(line)}) : where;
    return text;
}

} // namespace kolomir
