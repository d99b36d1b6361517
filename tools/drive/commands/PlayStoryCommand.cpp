#include "drive/Commands.h"

namespace vx::drive {
namespace {

// TODO(quest): the autoplayer.
Json PlayStory(Driver&, Arguments&) {
    Fail("there is no story to play yet");
}

const bool registered = AddCommand("play story", PlayStory);

}  // namespace
}  // namespace vx::drive
