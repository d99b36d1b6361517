#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BottomPanel;
class CollectRewardPopup;

/// Shows one full screen at a time and holds the shared popups.
// TODO(ui): the screens and the other popups.
class GuiManager : public Component {
public:
    /// Lists the equipment whose time ran out.
    Ref<CollectRewardPopup> expiredPopup;
    Ref<BottomPanel> bottomPanel;

    void Describe(Fields& f) override;
};

}  // namespace vx
