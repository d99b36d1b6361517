/*
 * Passes each input from libFuzzer to the one reader that FUZZ_READER names.
 */
#include <cstdint>
#include <cstdlib>

#include "fuzz/Readers.h"

namespace {

vx::fuzz::Reader ChosenReader() {
    for (const auto& [name, read] : vx::fuzz::READERS) {
        if (name == FUZZ_READER) return read;
    }
    // An unknown name stops the run at its first input.
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vx::fuzz::Readers readers;
    static const vx::fuzz::Reader read = ChosenReader();
    (readers.*read)(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
