#include "drive/Commands.h"

namespace vx::drive {
namespace {

// TODO(platform): script the next answer of a local service.
Json ScriptService(Driver&, Arguments& arguments) {
    Fail("there is no service \"{}\"", arguments.Word());
}

const bool registered = AddCommand("service", ScriptService);

}  // namespace
}  // namespace vx::drive
