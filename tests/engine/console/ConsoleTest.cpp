/*
 * Registers three commands that change one shared total, runs good and bad lines against them, and
 * checks the total at the end.
 */
#include "engine/console/Console.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, RunsOnlyWellFormedLines) {
    int total = 0;
    Console::Register("add", "", [&](int amount) { total += amount; });
    Console::Register("negate", "", [&](bool really) { total = really ? -total : total; });
    Console::Register("double", "", [&] { total *= 2; });
    // The total goes from 0 to -4, 4 and 8. The rejected lines below must run nothing: "double 1"
    // would make it 16.
    for (const char* line : {"  add -4 ", "negate true", "double"}) EXPECT_TRUE(Console::Execute(line).ok) << line;
    for (const char* line : {"", "sub 1", "add", "add 1.5", "add 1 2", "negate 2", "double 1"}) {
        const Console::Result result = Console::Execute(line);
        EXPECT_TRUE(!result.ok && !result.message.empty()) << line;
    }
    EXPECT_EQ(total, 8);
}

}  // namespace
}  // namespace vx
