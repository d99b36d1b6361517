#pragma once

#include "engine/scene/Component.h"

namespace vx {

class RectTransform;

/// The speech bubble's panel. While it shows, the bottom menu and the off-screen markers make way for it.
class DialogBark : public Component {
public:
    Ref<RectTransform> m_rectTransform;

    void SetFollow(bool /*follow*/) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
