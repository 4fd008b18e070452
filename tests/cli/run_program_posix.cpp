// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child through fork and execve, its peak memory from wait4.

#include "run_program.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolomir::test {

// Standard output and error go to files rather than pipes, so the parent can wait first and read
// afterwards, however much the child writes. Paths and argument arrays are prepared before fork;
// the child then opens its streams, enters the folder, sets its limit and becomes the program. The
// parent turns the wait status into an exit code and collects the files.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder,
                      const std::vector<std::string>& environment, const std::string& outPath,
                      const std::string& inPath, std::uint64_t addressSpace) {
    const std::filesystem::path outFile =
        outPath.empty() ? folder / ".program-stdout" : std::filesystem::path(outPath);
    const std::filesystem::path errFile = folder / ".program-stderr";

    // The pointers borrow from the caller's strings; execve needs a null pointer at the end of
    // both arrays.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int in = ::open(inPath.empty() ? "/dev/null" : inPath.c_str(), O_RDONLY);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The files are opened before chdir, so relative stream paths count from the caller's
        // folder, while a relative program path counts from the new one.
        if (in < 0 || out < 0 || err < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(in, 0) < 0 ||
            ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        const rlimit cap{addressSpace, addressSpace};
        if (addressSpace != 0 && ::setrlimit(RLIMIT_AS, &cap) != 0)
            ::_exit(126);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait4 failed");

    ProgramRun run;
    // A death by signal gives -1; a failed setup in the child shows as 126, a failed execve as
    // 127.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outPath.empty())
        run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    run.peakRssKiB = usage.ru_maxrss;
    return run;
}

} // namespace kolomir::test
