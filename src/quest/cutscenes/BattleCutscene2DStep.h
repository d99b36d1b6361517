#pragma once

#include <vector>

#include "quest/cutscenes/IntroCutscene2DStep.h"

namespace vx {

/// A picture book of a fight: the first side comes in on page 0, the second joins it on page 2, and on page 3 both
/// give way to the view of the clash. After the last page the whole step is done, whatever stage it was at.
class BattleCutscene2DStep : public IntroCutscene2DStep {
public:
    /// Hidden until their page.
    std::vector<Ref<Animator>> skeletonGraphics;

    void Describe(Fields& f) override;
    void Validate() const override;

protected:
    void ShowPageExtras(int page) override;
    void EndSequence() override;
};

}  // namespace vx
