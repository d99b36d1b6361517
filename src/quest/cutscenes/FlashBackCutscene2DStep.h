#pragma once

#include <vector>

#include "quest/cutscenes/IntroCutscene2DStep.h"

namespace vx {

/// A picture book of a memory: each page adds a picture of its own over the ones before, and they all stay until the
/// step goes. OnCompleteSequence opens a floor in the elevator.
class FlashBackCutscene2DStep : public IntroCutscene2DStep {
public:
    /// One a page, hidden until it.
    std::vector<Ref<Object>> images;
    /// The floor that OnCompleteSequence opens.
    int mapID = 0;
    int indoorID = 0;
    int indoorLayer = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    void OnCompleteSequence();

protected:
    void ShowPageExtras(int page) override;
};

}  // namespace vx
