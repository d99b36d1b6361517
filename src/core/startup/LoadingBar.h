#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class RectTransform;

/// A loading screen's bar, with a marker that travels along it and a status text followed by moving dots.
class LoadingBar : public Component {
public:
    /// The two ends of the marker's way.
    Ref<RectTransform> startPos;
    Ref<RectTransform> endPos;
    /// The fill.
    Ref<Image> image;
    Ref<RectTransform> icon;
    Ref<Label> text;

    void Describe(Fields& f) override;

    void SetProgress(float value);
    /// The same text again leaves the dots as they are.
    void SetLoadContent(const std::string& content);
    /// Shows a text without dots.
    void ShowFailure(const std::string& message);

private:
    Routine AnimateDots();

    std::string _loadContent;
};

}  // namespace vx
