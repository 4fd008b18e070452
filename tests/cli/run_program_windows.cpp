// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child through CreateProcessW with its standard handles on files, its peak memory from the
// process's counters.

#include "run_program.h"

#include <stdexcept>
#include <windows.h>

#include <psapi.h>

namespace kolomir::test {

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
    return wide;
}

// One argument as CommandLineToArgvW and the C runtime split it back: quoted when it holds a
// blank or a quote, backslashes doubled only where a quote follows them.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {
        if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr)
            throw std::runtime_error("cannot open a file for the child");
    }
    ~Handle() { ::CloseHandle(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

HANDLE OpenInheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

// The tests that cap a program's memory are POSIX ones: a cap is not set here.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder,
                      const std::vector<std::string>& environment, const std::string& outPath,
                      const std::string& inPath, std::uint64_t) {
    const std::filesystem::path outFile =
        outPath.empty() ? folder / ".program-stdout"
                        : std::filesystem::path(std::u8string(outPath.begin(), outPath.end()));
    const std::filesystem::path errFile = folder / ".program-stderr";

    std::wstring commandLine = Quoted(Wide(program));
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(Wide(argument));
    // Windows itself needs SystemRoot in every process; it is no setting of the program's.
    std::wstring block;
    bool hasSystemRoot = false;
    for (const std::string& variable : environment) {
        hasSystemRoot = hasSystemRoot || variable.starts_with("SystemRoot=");
        block += Wide(variable) + L'\0';
    }
    if (!hasSystemRoot) {
        wchar_t root[MAX_PATH] = {};
        if (::GetEnvironmentVariableW(L"SystemRoot", root, MAX_PATH) > 0)
            block += std::wstring(L"SystemRoot=") + root + L'\0';
    }
    block += L'\0';

    const Handle in(OpenInheritable(
        inPath.empty() ? std::filesystem::path(L"NUL")
                       : std::filesystem::path(std::u8string(inPath.begin(), inPath.end())),
        GENERIC_READ, OPEN_EXISTING));
    const Handle out(OpenInheritable(outFile, GENERIC_WRITE, CREATE_ALWAYS));
    const Handle err(OpenInheritable(errFile, GENERIC_WRITE, CREATE_ALWAYS));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.Get();
    startup.hStdOutput = out.Get();
    startup.hStdError = err.Get();
    PROCESS_INFORMATION process{};
    const std::wstring application = Wide(program);
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                          folder.c_str(), &startup, &process))
        throw std::runtime_error("CreateProcessW failed: " + std::to_string(::GetLastError()));
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);

    ProgramRun run;
    DWORD exitCode = 0;
    // A crash ends a Windows process with its exception code, 0xC0000005 and the like.
    if (::GetExitCodeProcess(process.hProcess, &exitCode) && exitCode < 0xC0000000u)
        run.exitCode = int(exitCode);
    PROCESS_MEMORY_COUNTERS counters{};
    if (::GetProcessMemoryInfo(process.hProcess, &counters, sizeof(counters)))
        run.peakRssKiB = long(counters.PeakWorkingSetSize / 1024);
    ::CloseHandle(process.hProcess);

    if (outPath.empty())
        run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    return run;
}

} // namespace kolomir::test
