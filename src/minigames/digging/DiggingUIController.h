#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DiggingScreen;

/// The dig scene's interface.
class DiggingUIController : public Component {
public:
    Ref<DiggingScreen> diggingScreen;

    void Describe(Fields& f) override;

    void Init();
};

}  // namespace vx
