#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;
class MinigamePanel;

/// The start panel of a ball-sort level: the free plays left and how a level starts.
class SortStartPanel : public Component {
public:
    Ref<MinigamePanel> minigamePanel;
    Ref<Label> startTxt;
    /// Offered only while the bag holds a ticket.
    Ref<Object> ticketButton;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
