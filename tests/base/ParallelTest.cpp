/*
 * Counts the visits of nested parallel loops, where each index pair has its own counter and needs
 * no lock, and checks that an exception reaches the caller.
 */
#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Parallel.h"

namespace vx {
namespace {

TEST(ParallelTest, VisitsEachIndexOnceAlsoWhenNestedAndPassesOnAFailure) {
    std::vector<int> visits(1001 * 3);
    ParallelFor(1001, 20,
                [&](std::size_t row) { ParallelFor(3, 1, [&](std::size_t column) { ++visits[row * 3 + column]; }); });
    EXPECT_THAT(visits, testing::Each(1));
    EXPECT_THROW(ParallelFor(100, 1, [](std::size_t i) { Expect(i != 57, "unlucky"); }), Error);
}

}  // namespace
}  // namespace vx
