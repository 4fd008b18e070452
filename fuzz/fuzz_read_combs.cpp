// The history reader over arbitrary bytes: line splitting, the end marks, the number scan.
#include "files/read_combs.h"
#include "files/read_error.h"
#include "memory_file.h"

#include <cstdlib>
#include <memory>

using namespace kolomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One Model for the whole run: making 3 MB of tables per input would drown the search.
    static const std::unique_ptr<Model> model = [] {
        auto made = std::make_unique<Model>();
        SetGameProfile(*made);
        return made;
    }();
    const fuzz::MemoryFile file(data, size);
    try {
        (void)ReadCombs(*model, file.Path());
    } catch (const ReadError&) {
        // A clear message is a fine outcome; only what was stored is checked.
    }
    if (model->DrawCount < 0 || model->DrawCount > kMaxDraws)
        std::abort();
    return 0;
}
