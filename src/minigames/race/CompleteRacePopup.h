#pragma once

#include "ui/BasePopup.h"

namespace vx {

/// Tells that every race has been won for today.
class CompleteRacePopup : public BasePopup {
public:
    void Describe(Fields& f) override;
    void OnClick_Close();
};

}  // namespace vx
