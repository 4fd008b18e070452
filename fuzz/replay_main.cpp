// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds every file of a seed corpus to a fuzz target's entry point, once each and in name order:
// the inputs that once found a fault stay tests in every build, with any compiler, without
// libFuzzer. A target that finds a fault aborts, so the file named last on standard error is the
// one that failed.
//   fuzz_replay_<target> CORPUS_FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: fuzz_replay_TARGET CORPUS_FOLDER...\n", stderr);
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    }
    // A corpus that went missing would otherwise pass as an empty one.
    if (inputs.empty()) {
        std::fputs("no corpus files to replay\n", stderr);
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const std::filesystem::path& input : inputs) {
        std::fprintf(stderr, "replaying %s\n", input.string().c_str());
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot open %s\n", input.string().c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        // libFuzzer hands an empty input a valid pointer too.
        static const std::uint8_t kNothing = 0;
        (void)LLVMFuzzerTestOneInput(
            bytes.empty() ? &kNothing : reinterpret_cast<const std::uint8_t*>(bytes.data()),
            bytes.size());
    }
    std::printf("%zu corpus files replayed\n", inputs.size());
    return 0;
}
