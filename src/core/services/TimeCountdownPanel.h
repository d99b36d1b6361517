#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;

/// Shows the countdown of the shop's timed event.
class TimeCountdownPanel : public Component {
public:
    /// The label on its own object unless set.
    Ref<Label> timeTxt;

    /// Raised with the text that every shown panel is to display.
    static Callbacks<const std::string&>& TimeCallback();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { TimeCallback().RemoveAll(this); }
    void TimeCallbackFunc(const std::string& text);
};

}  // namespace vx
