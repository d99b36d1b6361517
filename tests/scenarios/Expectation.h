#pragma once

#include <string>
#include <utility>

#include "base/Json.h"

namespace vx {

/// The first word of a text and what follows it, without the spaces between.
std::pair<std::string, std::string> SplitFirstWord(const std::string& text);

/// Throws unless "MEMBER COMPARISON VALUE" holds of the answer. A member is a path such as position.0; a value is
/// JSON, a bare text, or "$NAME" for the same member of a remembered answer.
void ExpectOfAnswer(const Json& answer, const std::string& expectation, const Json& remembered);

}  // namespace vx
