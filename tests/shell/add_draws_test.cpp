// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adding draws to the player's history: every byte of it kept, the new lines in its own encoding
// and line ends, the old file kept beside it, and nothing written when it changed meanwhile or
// cannot be replaced.

#include "../cli/run_program.h"
#include "files/add_draws.h"
#include "files/history_scan.h"
#include "files/read_error.h"
#include "platform/reading_lock.h"
#include "platform/replace_file.h"
#include "support/temp_dir.h"
#include "text/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kolomir {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Held(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return test::ReadWhole(path);
}

// UTF-8 text (ASCII and Cyrillic) as UTF-16 with its byte-order mark.
std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        unsigned unit = c;
        if (c >= 0xC0) {
            unit = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            i += 2;
        } else {
            ++i;
        }
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

enum class Form { EightBit, Utf8, Utf8Bom, Utf16Le, Utf16Be };

struct FileCase {
    Form form;
    const char* end;
    bool finalEnd;
};

std::string NameOf(const FileCase& c) {
    static const char* const kForms[] = {"EightBit", "Utf8", "Utf8Bom", "Utf16Le", "Utf16Be"};
    return std::string(kForms[int(c.form)]) + (c.end[0] == '\r' ? "CrLf" : "Lf") +
           (c.finalEnd ? "Ended" : "Unended");
}

// The history's text in the file's form: a heading in Cyrillic (Windows-1251 for the 8-bit
// file), then two draws.
std::string Encode(Form form, std::string_view utf8, std::string_view cp1251) {
    switch (form) {
    case Form::EightBit:
        return std::string(cp1251);
    case Form::Utf8:
        return std::string(utf8);
    case Form::Utf8Bom:
        return "\xEF\xBB\xBF" + std::string(utf8);
    case Form::Utf16Le:
        return Utf16(utf8, false);
    case Form::Utf16Be:
        return Utf16(utf8, true);
    }
    return {};
}

std::string Text(const FileCase& c, bool withNewDraw, bool russian) {
    const std::string e = c.end;
    std::string text = std::string(russian ? "Тиражи" : "\xD2\xE8\xF0\xE0\xE6\xE8") + e +
                       "1 5 12 18 33 40 41" + e + "2 3 7 19 22 31 45";
    if (c.finalEnd || withNewDraw)
        text += e;
    if (withNewDraw)
        text += "3 1 2 3 4 44 45" + e;
    return text;
}

std::string FileOf(const FileCase& c, bool withNewDraw) {
    return Encode(c.form, Text(c, withNewDraw, true), Text(c, withNewDraw, false));
}

const NewDraw kThird{3, {1, 2, 3, 4, 44, 45}};

class AddDrawsForms : public ::testing::TestWithParam<FileCase> {};

TEST_P(AddDrawsForms, AppendsInTheFilesOwnFormAndKeepsTheOldFileBeside) {
    const FileCase& c = GetParam();
    test::TempDir folder;
    const std::string old = FileOf(c, false);
    const std::string path = folder.Write("6x45.txt", old);
    fs::permissions(folder.Path() / "6x45.txt", fs::perms(0640));

    const std::string read = test::ReadWhole(folder.Path() / "6x45.txt");
    ASSERT_EQ(read, old);
    const DrawsAdded added =
        AddDrawsToHistory(path, ContentStamp::Of(read), std::span(&kThird, 1), LineEnd::Lf);

    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), FileOf(c, true));
    EXPECT_EQ(added.backup, path + ".bak");
    EXPECT_EQ(Held(folder.Path() / "6x45.txt.bak"), old);
#ifndef _WIN32
    EXPECT_EQ(fs::status(folder.Path() / "6x45.txt").permissions() & fs::perms::all,
              fs::perms(0640));
#endif
    // The reader finds the new draw where it expects it.
    const HistoryIndex index(ScanHistory(*Held(folder.Path() / "6x45.txt")));
    ASSERT_NE(index.Find(3), nullptr);
    EXPECT_EQ(index.Find(3)->numbers, kThird.numbers);
    EXPECT_EQ(index.DrawCount(), 3);
}

std::vector<FileCase> AllForms() {
    std::vector<FileCase> cases;
    for (const Form form :
         {Form::EightBit, Form::Utf8, Form::Utf8Bom, Form::Utf16Le, Form::Utf16Be})
        for (const char* end : {"\r\n", "\n"})
            for (const bool finalEnd : {true, false})
                cases.push_back({form, end, finalEnd});
    return cases;
}

#ifndef _WIN32
// A history with another name is written in place: the new content is made from the old one as
// it was, never from the bytes just written over it.
TEST_P(AddDrawsForms, WrittenInPlaceComesOutTheSame) {
    const FileCase& c = GetParam();
    test::TempDir folder;
    const std::string old = FileOf(c, false);
    const std::string path = folder.Write("6x45.txt", old);
    fs::create_hard_link(folder.Path() / "6x45.txt", folder.Path() / "other.txt");
    AddDrawsToHistory(path, ContentStamp::Of(old), std::span(&kThird, 1), LineEnd::Lf);
    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), FileOf(c, true));
    EXPECT_EQ(Held(folder.Path() / "other.txt"), FileOf(c, true));
    EXPECT_EQ(Held(folder.Path() / "6x45.txt.bak"), old);
}

// The new lines go in front of an end mark, so the bytes after them are the old file's last ones.
TEST(AddDraws, WrittenInPlaceInFrontOfAnEndMark) {
    test::TempDir folder;
    const std::string old = "1 5 12 18 33 40 41\n2 3 7 19 22 31 45\n\x1a old editor's tail\n";
    const std::string path = folder.Write("6x45.txt", old);
    fs::create_hard_link(folder.Path() / "6x45.txt", folder.Path() / "other.txt");
    AddDrawsToHistory(path, ContentStamp::Of(old), std::span(&kThird, 1), LineEnd::Lf);
    EXPECT_EQ(Held(folder.Path() / "other.txt"),
              "1 5 12 18 33 40 41\n2 3 7 19 22 31 45\n3 1 2 3 4 44 45\n\x1a old editor's tail\n");
}
#endif

INSTANTIATE_TEST_SUITE_P(EveryForm, AddDrawsForms, ::testing::ValuesIn(AllForms()),
                         [](const auto& param) { return NameOf(param.param); });

const std::string kHistory = "1 5 12 18 33 40 41\n2 3 7 19 22 31 45\n";

// Whatever stops the write, the history holds what it held, no backup was made over an older
// one, and nothing of Kolomir's is left in the folder.
void ExpectUntouched(const test::TempDir& folder, const std::string& held) {
    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), held);
    EXPECT_EQ(Held(folder.Path() / "6x45.txt.bak"), "older backup");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

HistoryNotWritten AddExpectingFailure(const std::string& path, const std::string& read) {
    try {
        AddDrawsToHistory(path, ContentStamp::Of(read), std::span(&kThird, 1));
    } catch (const HistoryNotWritten& failed) {
        return failed;
    }
    ADD_FAILURE() << "the draws were added";
    return HistoryNotWritten("", "");
}

// Another program changed the history between the player's look at it and his "Add": his draw
// goes into the history as it is now, unless the change answers it.
struct ChangedMeanwhile {
    const char* name;
    std::string now;                                 ///< the history when the draw is added
    std::optional<std::string> after = std::nullopt; ///< the history after; nothing: as now
    std::optional<DrawsMessageId> refused = std::nullopt;
    std::optional<DrawsMessageId> alreadyThere = std::nullopt;
};

void PrintTo(const ChangedMeanwhile& c, std::ostream* out) {
    *out << c.name;
}

class AddDrawsChanged : public ::testing::TestWithParam<ChangedMeanwhile> {};

TEST_P(AddDrawsChanged, AddsToTheHistoryAsItIsNow) {
    const ChangedMeanwhile& c = GetParam();
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", c.now);
    folder.Write("6x45.txt.bak", "older backup");
    std::optional<DrawsMessageId> refused;
    DrawsAdded added;
    try {
        added = AddDrawsToHistory(path, ContentStamp::Of(kHistory), std::span(&kThird, 1));
    } catch (const DrawsRefused& refusal) {
        refused = refusal.Why().id;
        EXPECT_EQ(refusal.Path(), path);
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), c.after.value_or(c.now));
    EXPECT_EQ(Held(folder.Path() / "6x45.txt.bak"), c.after ? c.now : "older backup");
    EXPECT_EQ(added.alreadyThere.empty() ? std::nullopt
                                         : std::optional(added.alreadyThere.front().id),
              c.alreadyThere);
    EXPECT_EQ(added.added.size(), c.after ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddDrawsChanged,
    ::testing::Values(ChangedMeanwhile{.name = "AnotherDrawAdded",
                                       .now = kHistory + "4 1 2 3 4 5 6\n",
                                       .after = kHistory + "4 1 2 3 4 5 6\n3 1 2 3 4 44 45\n"},
                      ChangedMeanwhile{.name = "TheSameDrawAdded",
                                       .now = kHistory + "3 1 2 3 4 44 45\n",
                                       .alreadyThere = DrawsMessageId::DrawPresent},
                      ChangedMeanwhile{.name = "TheDrawAddedWithOtherNumbers",
                                       .now = kHistory + "3 1 2 3 4 5 6\n",
                                       .refused = DrawsMessageId::DrawConflicts},
                      // The player's editor saved another line of the same size meanwhile.
                      ChangedMeanwhile{
                          .name = "EditedInPlace",
                          .now = "1 5 12 18 33 40 41\n2 3 7 19 22 31 44\n",
                          .after = "1 5 12 18 33 40 41\n2 3 7 19 22 31 44\n3 1 2 3 4 44 45\n"}),
    [](const auto& run) { return std::string(run.param.name); });

// A program that takes no lock, such as an editor, saves the history while the new content is
// being written: it is not written over.
TEST(AddDraws, WritesNothingWhenTheFileChangesWhileItIsWritten) {
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    folder.Write("6x45.txt.bak", "older backup");
    const std::string edited = "1 5 12 18 33 40 41\n2 3 7 19 22 31 44\n";
    ReplaceCalls calls;
    calls.fault = [&](ReplaceStep step) -> unsigned long {
        if (step == ReplaceStep::Write)
            folder.Write("6x45.txt", edited);
        return 0;
    };
    const ReplaceCalls previous = ReplaceDefaultCalls(calls);
    const HistoryNotWritten failed = AddExpectingFailure(path, kHistory);
    ReplaceDefaultCalls(previous);
    EXPECT_EQ(failed.Path(), path);
    EXPECT_NE(std::string(failed.what()).find(Tr(TextId::HistoryWhyChanged)), std::string::npos)
        << failed.what();
    ExpectUntouched(folder, edited);
}

TEST(AddDraws, RefusesDrawsTheReaderWouldNotReach) {
    test::TempDir folder;
    const std::string broken = "1 5 12 18 33 40 2147483648\n";
    const std::string path = folder.Write("6x45.txt", broken);
    folder.Write("6x45.txt.bak", "older backup");
    try {
        AddDrawsToHistory(path, ContentStamp::Of(broken), std::span(&kThird, 1));
        ADD_FAILURE() << "the draws were added";
    } catch (const DrawsRefused& refused) {
        EXPECT_EQ(refused.Why().id, DrawsMessageId::HistoryUnreadable);
        EXPECT_EQ(refused.Path(), path);
    }
    ExpectUntouched(folder, broken);
}

TEST(AddDraws, NamesAReadOnlyFileAndLeavesIt) {
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    folder.Write("6x45.txt.bak", "older backup");
    // No write permission for anyone: read-only even to root, as CI runs.
    fs::permissions(folder.Path() / "6x45.txt", fs::perms(0444));
    const HistoryNotWritten failed = AddExpectingFailure(path, kHistory);
    EXPECT_EQ(failed.Path(), path);
    EXPECT_EQ(std::string(failed.what()),
              Tr(TextId::HistoryNotChanged, {Tr(TextId::SaveWhyReadOnly)}) + "\n" +
                  std::string(Tr(TextId::HistoryDoClearReadOnly)));
    fs::permissions(folder.Path() / "6x45.txt", fs::perms(0644));
    ExpectUntouched(folder, kHistory);
}

#ifndef _WIN32
// A disk that fills up at each step that claims room or writes: nothing written, the message
// names the full disk.
TEST(AddDraws, TellsOfAFullDiskAndLeavesTheFile) {
    for (const ReplaceStep full : {ReplaceStep::Reserve, ReplaceStep::Write, ReplaceStep::Copy}) {
        SCOPED_TRACE(int(full));
        test::TempDir folder;
        const std::string path = folder.Write("6x45.txt", kHistory);
        folder.Write("6x45.txt.bak", "older backup");
        ReplaceCalls calls;
        calls.fault = [full](ReplaceStep step) { return step == full ? ENOSPC : 0ul; };
        const ReplaceCalls previous = ReplaceDefaultCalls(calls);
        const HistoryNotWritten failed = AddExpectingFailure(path, kHistory);
        ReplaceDefaultCalls(previous);
        EXPECT_EQ(failed.Path(), path);
        EXPECT_NE(std::string(failed.what()).find(Tr(TextId::SaveWhyDiskFull)), std::string::npos)
            << failed.what();
        ExpectUntouched(folder, kHistory);
    }
}

// A large history, so that the write takes many steps and a kill can fall among them.
std::string LongHistory(int draws) {
    std::string text;
    for (int draw = 1; draw <= draws; ++draw)
        text += std::to_string(draw) + " 1 2 3 4 5 6 07.01.2000\n";
    return text;
}

// Kills a child process adding a draw at its `stopAt`-th step of the replace; false when it
// ended before that step.
bool KillDuringAdd(const std::string& path, const std::string& read, int stopAt) {
    int reached[2];
    if (::pipe(reached) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(reached[0]);
        int taken = 0;
        ReplaceCalls calls;
        calls.sync = [](std::intptr_t) { return 0ul; };
        calls.fault = [&](ReplaceStep) -> unsigned long {
            if (++taken == stopAt) {
                const char mark = 'k';
                static_cast<void>(::write(reached[1], &mark, 1));
                for (;;)
                    ::pause();
            }
            return 0;
        };
        ReplaceDefaultCalls(calls);
        const NewDraw next{50, {1, 2, 3, 4, 44, 45}};
        try {
            AddDrawsToHistory(path, ContentStamp::Of(read), std::span(&next, 1));
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(reached[1]);
    char mark = 0;
    const bool killed = ::read(reached[0], &mark, 1) == 1;
    if (killed)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(reached[0]);
    return killed && WIFSIGNALED(status);
}

TEST(AddDraws, KilledWhileWritingLeavesTheOldHistoryOrTheNewWhole) {
    const std::string old = LongHistory(49);
    const std::string added = old + "50 1 2 3 4 44 45\n";
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE("killed at step " + std::to_string(stopAt));
        test::TempDir folder;
        const std::string path = folder.Write("6x45.txt", old);
        const bool killed = KillDuringAdd(path, old, stopAt);
        const std::optional<std::string> held = Held(folder.Path() / "6x45.txt");
        ASSERT_TRUE(held);
        EXPECT_TRUE(*held == old || *held == added) << held->size() << " bytes";
        const std::optional<std::string> backup = Held(folder.Path() / "6x45.txt.bak");
        EXPECT_TRUE(!backup || *backup == old);
        // The next add goes through, over what the killed one left.
        const std::string now = test::ReadWhole(folder.Path() / "6x45.txt");
        const NewDraw next{*held == old ? 50 : 51, {1, 2, 3, 4, 44, 45}};
        AddDrawsToHistory(path, ContentStamp::Of(now), std::span(&next, 1));
        EXPECT_EQ(Held(folder.Path() / "6x45.txt.bak"), now);
        if (!killed)
            break;
    }
}
#endif

#ifdef _WIN32
// Another program holds the history open and lets nobody else at it, as some editors and
// spreadsheets do.
TEST(AddDraws, NamesAFileAnotherProgramHoldsAndLeavesIt) {
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    folder.Write("6x45.txt.bak", "older backup");
    const HANDLE held = ::CreateFileW((folder.Path() / "6x45.txt").c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const HistoryNotWritten failed = AddExpectingFailure(path, kHistory);
    ::CloseHandle(held);
    EXPECT_EQ(failed.Path(), path);
    EXPECT_NE(std::string(failed.what()).find(Tr(TextId::SaveWhyLocked)), std::string::npos)
        << failed.what();
    ExpectUntouched(folder, kHistory);
}
#endif

// What keeps a history from being written, told of with the history named, why, and what the
// player can do; the history and its backup as they were.
struct NotWritten {
    const char* name;
    std::function<void(const test::TempDir& folder)> make;
    std::string message;
    ReplaceCalls calls = {};
};

void PrintTo(const NotWritten& c, std::ostream* out) {
    *out << c.name;
}

class AddDrawsNotWritten : public ::testing::TestWithParam<NotWritten> {};

TEST_P(AddDrawsNotWritten, NamesTheHistoryWhyAndWhatToDo) {
    const NotWritten& c = GetParam();
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    c.make(folder);
    const ReplaceCalls previous = ReplaceDefaultCalls(c.calls);
    const HistoryNotWritten failed = AddExpectingFailure(path, kHistory);
    ReplaceDefaultCalls(previous);
    EXPECT_EQ(failed.Path(), path);
    EXPECT_EQ(std::string(failed.what()), c.message);
    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), kHistory);
}

std::string Told(TextId why, TextId what, std::string_view value = {}) {
    return Tr(TextId::HistoryNotChanged, {Tr(why, {value})}) + "\n" + Tr(what, {value});
}

ReplaceCalls NoWait() {
    ReplaceCalls calls;
    calls.lock.wait = std::chrono::milliseconds(0);
    return calls;
}

std::vector<NotWritten> NotWrittenCases() {
    std::vector<NotWritten> cases = {
        {"TheBackupsNameIsAFolder",
         [](const test::TempDir& folder) { fs::create_directory(folder.Path() / "6x45.txt.bak"); },
         Told(TextId::SaveWhyBackupInTheWay, TextId::SaveDoMoveBackup, "6x45.txt.bak")},
    };
#ifndef _WIN32
    // A folder that lets the file be written but no file be made in it: root, as CI runs, may
    // make files anywhere, so the refusal is brought about.
    ReplaceCalls refused;
    refused.fault = [](ReplaceStep step) { return step == ReplaceStep::Create ? EACCES : 0ul; };
    cases.push_back({"TheFolderTakesNoBackup", [](const test::TempDir&) {},
                     Told(TextId::SaveWhyBackupRefused, TextId::SaveDoAllowBackup, "6x45.txt.bak"),
                     refused});
#else
    cases.push_back({"OtherNamesWouldKeepTheOldHistory",
                     [](const test::TempDir& folder) {
                         fs::create_hard_link(folder.Path() / "6x45.txt",
                                              folder.Path() / "other-name.txt");
                     },
                     Told(TextId::SaveWhyHardLinks, TextId::HistoryDoOwnCopy)});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, AddDrawsNotWritten, ::testing::ValuesIn(NotWrittenCases()),
                         [](const auto& run) { return std::string(run.param.name); });

// Another Kolomir writes the history for longer than the add waits.
TEST(AddDraws, TellsOfAnotherKolomirWritingTheHistory) {
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    std::optional<std::string> message;
    {
        const FileLock held = WritingLock(path);
        // Another thread: a lock is its taker's on some systems, however often he takes it.
        std::thread other([&] {
            const ReplaceCalls previous = ReplaceDefaultCalls(NoWait());
            message = AddExpectingFailure(path, kHistory).what();
            ReplaceDefaultCalls(previous);
        });
        other.join();
    }
    EXPECT_EQ(message, Told(TextId::SaveWhyBusy, TextId::HistoryDoWaitOther));
    EXPECT_EQ(Held(folder.Path() / "6x45.txt"), kHistory);
}

// Gone since the player's draws were judged against it: nothing is made in its place.
TEST(AddDraws, AddingToAMissingHistoryNamesIt) {
    test::TempDir folder;
    const std::u8string name = (folder.Path() / "6x45.txt").u8string();
    const std::string path(name.begin(), name.end());
    try {
        static_cast<void>(
            AddDrawsToHistory(path, ContentStamp::Of(kHistory), std::span(&kThird, 1)));
        ADD_FAILURE() << "added";
    } catch (const ReadError& error) {
        EXPECT_EQ(std::string(error.what()), "File not found");
        EXPECT_EQ(error.Path(), path);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

} // namespace
} // namespace kolomir
