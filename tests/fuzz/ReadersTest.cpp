#include <gtest/gtest.h>

#include "fuzz/Readers.h"

namespace vx::fuzz {
namespace {

/// The sample inputs of the fuzzers, among them each input that once found a fault, go through their readers again.
TEST(ReadersTest, EverySampleInputIsReadWithoutFault) {
    Readers readers;
    for (const auto& [name, read] : READERS) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Path(FUZZ_CORPUS_FOLDER) / name)) {
            SCOPED_TRACE(entry.path().string());
            (readers.*read)(ReadFile(entry.path()));
            ++count;
        }
        EXPECT_GT(count, 0) << name;
    }
}

}  // namespace
}  // namespace vx::fuzz
