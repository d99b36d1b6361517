/*
 * Lets a drive script pass time, either for a fixed span or until a named condition holds, and
 * fails the command when the limit runs out first.
 */
#include "drive/Commands.h"

namespace vx::drive {
namespace {

Json Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
    return {};
}

Json WaitUntil(Driver& driver, Arguments& arguments) {
    // The limit is the last word, since a name may hold spaces.
    const std::string text = arguments.Rest();
    const std::size_t equals = text.find('='), space = text.rfind(' ');
    // For `k=a b 5` the cuts give key `k`, value text `a b ` and limit ` 5`. A missing `=` makes
    // `equals` npos, which is below no position, so the first test catches it.
    Expect(equals < space && space != std::string::npos, "expected KEY=VALUE SECONDS");
    const Condition holds = FindCondition(text.substr(0, equals));
    const std::string value = Arguments(text.substr(equals + 1, space - equals)).Name();
    const double limit = Arguments(text.substr(space)).Seconds();
    const bool isMet = driver.WaitUntil([&] { return holds(value); }, limit);
    Expect(isMet, "{} did not hold within {} s", text.substr(0, space), limit);
    return {};
}

const bool registered = AddCommand("wait", Wait) && AddCommand("until", WaitUntil);

}  // namespace
}  // namespace vx::drive
