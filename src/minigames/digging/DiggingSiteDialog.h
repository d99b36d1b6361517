#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Camera;
class Canvas;
class Image;
class Label;

/// The bubble that floats over the selected site: what a tap there does, the time a dig has left, or what it found.
class DiggingSiteDialog : public Component {
public:
    static constexpr float POP_SECONDS = 0.5f;

    /// What is shown and scaled.
    Ref<Object> dialogTransform;
    Ref<Label> textDigging;
    Ref<Label> textAmmount;
    Ref<Image> rewardImage;
    /// The camera that sees the point; the main one when none is set.
    Ref<Camera> m_Camera;
    /// The world point that it follows.
    Ref<Object> m_follow;
    Ref<Canvas> m_canvas;

    void Describe(Fields& f) override;

    void Init(Object* follow);
    void SetTextDigging(const std::string& text);
    void SetRewardSprite(int rewardID, int bagAssetType, int ammount);
    void SetEnable(bool enable);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Tween _scaling;
};

}  // namespace vx
