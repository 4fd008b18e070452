// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/error_box_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace kolomir {
namespace {

struct BoxCase {
    const char* name;
    std::string message;
    std::string shown;
};

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ErrorBoxText, FullStopAndShortening) {
    const std::string digits(300, '1');
    // Appended piece by piece: GCC's optimiser misreads "'" + string as an overlapping copy.
    std::string number = "'";
    number.append(digits).append("' is not a valid integer value");
    std::string numberShown = "'";
    numberShown.append(digits, 0, 59).append("\u2026").append(digits, 0, 30);
    numberShown.append("' is not a valid integer value.");
    const BoxCase cases[] = {
        {"letter", "File not found", "File not found."},
        {"Cyrillic last letter", "Ошибка", "Ошибка."},
        {"full stop kept", "Done.", "Done."},
        {"exclamation sorts before '.'", "Stop!", "Stop!"},
        {"empty", "", ""},
        {"a huge number keeps both ends", number, numberShown},
        // Characters, not bytes: a cut in the middle of a two-byte letter would leave the box
        // text invalid UTF-8.
        {"Cyrillic counted by letters", Repeat("Ж", 200),
         Repeat("Ж", 60) + "\u2026" + Repeat("Ж", 60) + "."},
        {"one character to spare is not cut", Repeat("Ж", 121), Repeat("Ж", 121) + "."},
        {"two characters to spare are", Repeat("Ж", 122),
         Repeat("Ж", 60) + "\u2026" + Repeat("Ж", 60) + "."},
    };
    for (const BoxCase& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.name;
}

} // namespace
} // namespace kolomir

namespace kolomir {
namespace {

TEST(WithPath, NamesTheFileByItsFullPathAsUtf8) {
    test::TempDir folder;
    // A Cyrillic name, which the system's narrow code page would garble.
    const std::string path = folder.Write("ставки.txt", "");
    EXPECT_EQ(WithPath("Text", path, 3), "Text\n" + path + ", line 3");
    EXPECT_EQ(WithPath("Text", path), "Text\n" + path);
    EXPECT_EQ(WithPath("Text", ""), "Text");
}

} // namespace
} // namespace kolomir
