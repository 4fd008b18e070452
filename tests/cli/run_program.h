#pragma once

// Runs a program as a user would from a shell, with its own working folder and environment, and
// keeps what it wrote and how it ended.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kolomir::test {

struct ProgramRun {
    int exitCode = -1; ///< -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peakRssKiB = 0;
};

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Runs `program` with `arguments` in `folder` and only the variables of `environment`.
/// Standard output goes to `outPath` when given (then `out` stays empty), else it is kept.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder,
                             const std::vector<std::string>& environment,
                             const std::string& outPath = {}) {
    const std::filesystem::path outFile =
        outPath.empty() ? folder / ".program-stdout" : std::filesystem::path(outPath);
    const std::filesystem::path errFile = folder / ".program-stderr";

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
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0)
            ::_exit(126);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait4 failed");

    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outPath.empty())
        run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    run.peakRssKiB = usage.ru_maxrss;
    return run;
}

} // namespace kolomir::test
