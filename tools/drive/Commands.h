#pragma once

#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Json.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"

/// Each file in commands/ registers what it adds to the driver:
///
///     const bool registered = AddCommand("wait", Wait) && AddState(DescribeTime) && AddCondition("scene", IsScene);
namespace vx::drive {

/// Returns the members of its answer, or nothing. It fails by throwing.
using Command = Json (*)(Driver& driver, Arguments& arguments);
/// Sets some members of the answer to `state`.
using StatePart = void (*)(Json& state);
/// Whether `until KEY=value` holds now.
using Condition = bool (*)(const std::string& value);

/// A failure whose answer carries members beside the error, such as how far a long command had got.
class FailureWith : public Error {
public:
    FailureWith(const std::string& cause, Json members) : Error(cause), _members(std::move(members)) {}
    const Json& Members() const { return _members; }

private:
    Json _members;
};

/// A name may be two words, such as "play random".
bool AddCommand(std::string name, Command command);
bool AddState(StatePart part);
bool AddCondition(std::string key, Condition condition);

/// Runs a line and gives its answer, which starts with "ok".
Json Execute(Driver& driver, std::string_view line);
Json CurrentState();
/// Throws when there is none.
Condition FindCondition(const std::string& key);

}  // namespace vx::drive
