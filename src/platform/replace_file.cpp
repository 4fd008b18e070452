// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_file_parts.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <utility>

namespace kolomir {

namespace {

// Stamps content by size and a running 64-bit hash, words the failures of a replace, and makes and
// recognises the names of its temporary files. TemporaryName and LeftoverPid build and parse with
// the same constants, so a change to the pattern must reach both. The default calls live in one
// static object, which ReplaceDefaultCalls swaps and DefaultCalls copies, both under
// defaultsMutex.
constexpr std::string_view kMark = ".kolomir-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kUniqueLength = 6;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::mutex defaultsMutex;
// Gives a bare reference: callers hold defaultsMutex for as long as they use it.
ReplaceCalls& Defaults() {
    static ReplaceCalls calls;
    return calls;
}

const char* ProblemName(ReplaceProblem problem) {
    switch (problem) {
    case ReplaceProblem::Failed:
        return "failed";
    case ReplaceProblem::IsFolder:
        return "is a folder";
    case ReplaceProblem::NotAFile:
        return "not a file";
    case ReplaceProblem::ReadOnly:
        return "read-only";
    case ReplaceProblem::Changed:
        return "changed since it was read";
    case ReplaceProblem::DiskFull:
        return "disk full";
    case ReplaceProblem::Locked:
        return "locked by another program";
    case ReplaceProblem::HardLinks:
        return "has other hard links";
    case ReplaceProblem::Stopped:
        return "stopped";
    case ReplaceProblem::NotRestored:
        return "not restored";
    case ReplaceProblem::Busy:
        return "being written by another Kolomir program";
    case ReplaceProblem::Interrupted:
        return "left half written by an earlier write";
    case ReplaceProblem::BackupInTheWay:
        return "the backup's name is taken by something that is not a file";
    case ReplaceProblem::BackupRefused:
        return "no backup can be made in the folder";
    }
    // Reached only by a value that is none of the enumerators.
    return "failed";
}

// Plain ASCII ranges, so the answer does not hang on the locale and a negative char is simply
// refused.
bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

ContentStamp ContentStamp::Of(std::string_view bytes) {
    ContentStamper stamper;
    stamper.Add(bytes);
    return stamper.Stamp();
}

// FNV-1a: the guard tells a changed file from the one read, which no one forges.
void ContentStamper::Add(std::string_view bytes) {
    for (const char c : bytes) {
        // Without the cast a signed char above 0x7F would be sign-extended and flip the hash's
        // upper bits too.
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= kFnvPrime;
    }
    size_ += bytes.size();
}

// A NUL leaves the hash as it is before the multiplication, so `count` of them multiply it by
// the prime's power `count`, taken here by squaring.
void ContentStamper::AddZeros(std::uint64_t count) {
    // Added before the loop, which shifts count down to 0.
    size_ += count;
    // For 5 zeros, binary 101, the hash is multiplied by the prime's powers 1 and 4. Overflow
    // wraps modulo 2^64 just as in Add, so both ways give the same hash.
    for (std::uint64_t power = kFnvPrime; count > 0; count >>= 1) {
        if (count & 1)
            hash_ *= power;
        power *= power;
    }
}

// A code of 0 means no system call failed, and the text then comes from the problem itself.
ReplaceError::ReplaceError(ReplaceProblem problem, unsigned long code, std::string path,
                           std::string other)
    : FileError(code != 0 ? FileFailureOf(code) : FileFailure::Other, code, std::move(path),
                code != 0 ? SystemErrorText(code) : ProblemName(problem)),
      problem_(problem), other_(std::move(other)) {}

ReplaceProblem ReplaceProblemOf(unsigned long code) {
    return replace::ProblemOf(code);
}

ReplaceCalls ReplaceDefaultCalls(ReplaceCalls calls) {
    const std::lock_guard lock(defaultsMutex);
    return std::exchange(Defaults(), std::move(calls));
}

namespace replace {

// The name "a.txt", pid 42 and "Ab3xY9" give ".a.txt.kolomir-42-Ab3xY9.tmp"; the leading dot hides
// it in POSIX listings.
std::string TemporaryName(std::string_view name, unsigned long pid, std::string_view unique) {
    std::string temporary = ".";
    temporary.append(name).append(kMark).append(std::to_string(pid)).append("-");
    temporary.append(unique).append(kTemporaryEnd);
    return temporary;
}

std::optional<unsigned long> LeftoverPid(std::string_view entry) {
    if (!entry.starts_with('.') || !entry.ends_with(kTemporaryEnd))
        return std::nullopt;
    entry.remove_suffix(kTemporaryEnd.size());
    // The last mark counts, since the replaced file's own name may contain one.
    const std::size_t mark = entry.rfind(kMark);
    // A name of at least one character before the mark.
    if (mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    std::string_view rest = entry.substr(mark + kMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10)
        return std::nullopt;
    const std::string_view pid = rest.substr(0, dash);
    const std::string_view unique = rest.substr(dash + 1);
    // The exact length and alphabet of UniquePart keep files that merely look alike from being
    // taken for leftovers.
    if (unique.size() != kUniqueLength ||
        !std::all_of(unique.begin(), unique.end(), IsLetterOrDigit))
        return std::nullopt;
    unsigned long value = 0;
    for (const char c : pid) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value;
}

std::string UniquePart() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    // The generator is shared by all threads and changes with every draw. Two programs may still
    // draw the same part, so the file must be created exclusively, as Disk::CreateNew does.
    const std::lock_guard lock(mutex);
    std::string unique;
    for (std::size_t i = 0; i < kUniqueLength; ++i)
        unique += kLetters[random() % kLetters.size()];
    return unique;
}

ReplaceCalls DefaultCalls() {
    const std::lock_guard lock(defaultsMutex);
    // The copy is made before the lock goes, so a later swap of the defaults leaves the caller's
    // calls alone.
    return Defaults();
}

} // namespace replace

} // namespace kolomir
