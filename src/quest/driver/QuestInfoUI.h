#pragma once

#include "engine/scene/Component.h"

namespace vx {

struct QuestDataRuntime;

/// The home screen's quest banner.
class QuestInfoUI : public Component {
    // TODO(quest): the banner.
public:
    void Init() {}
    void SetQuestIndicator(const QuestDataRuntime&) {}
};

}  // namespace vx
