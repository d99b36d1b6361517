#pragma once

#include <string>

#include "engine/canvas/Control.h"
#include "engine/scene/Event.h"

namespace vx {

class Label;
class RectTransform;

/// One line of text that the player types after tapping it. Enter, a touch elsewhere or hiding it ends the typing.
class TextField final : public Control {
public:
    /// Shows the text, always literally.
    Ref<Label> label;
    /// Shown while the field is empty and not being typed in.
    Ref<Object> placeholder;
    /// In code points. It limits typing, not SetText.
    int maxLength = 24;
    /// Raised on every change, from code too.
    Callbacks<const std::string&> onValueChanged;
    Event onSubmit;

    TextField() { pressLook = PressLook::Darken; }
    void Describe(Fields& f) override;
    void OnFilled(const Component* original) override;
    void OnPointerClick(const Pointer&) override { SetFocused(Answers()); }

    const std::string& Text() const;
    void SetText(const std::string& text);
    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowPlaceholder() const;
    void ShowCaret();

    Ref<RectTransform> _caret;
    double _lastEditAt = 0;
    bool _isFocused = false;
};

}  // namespace vx
