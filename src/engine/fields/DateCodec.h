#pragma once

#include "base/DateTime.h"
#include "engine/fields/Codec.h"

namespace vx {

/// A date in its saved form (DateTime::ToStored). The earliest date is the empty text, and a text that is no date
/// reads as the earliest.
VX_DECLARE_CODEC(DateTime);

}  // namespace vx
