#pragma once

#include "core/services/Translations.h"

namespace vx {

class Fields;

/// A row of the dialog table.
struct DialogTextConfig : Translations {
    void Describe(Fields& f);
};

}  // namespace vx
