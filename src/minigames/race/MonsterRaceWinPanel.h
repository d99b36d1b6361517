#pragma once

#include "ui/BasePanel.h"

namespace vx {

class Image;
class Label;
class RectTransform;

/// The title flourish after the player crosses the line, ending in a fade to the outro.
class MonsterRaceWinPanel : public BasePanel {
public:
    Ref<RectTransform> rectTransformTitle;
    Ref<Label> textTitle;
    Ref<Image> imageFlash;

    void Describe(Fields& f) override;

protected:
    void OnAfterShow() override;
};

}  // namespace vx
