#pragma once

#include <string>

#include "ui/BasePopup.h"

namespace vx {

class Label;

/// A word of thanks that closes itself after counting down five seconds.
class ComingSoonPopup : public BasePopup {
public:
    Ref<Label> textComingSoon;

    void Describe(Fields& f) override;

    void Init(const std::string& text);
    void StartCountdown();
    void OnClick_Close();

private:
    Routine IECountdown();
};

}  // namespace vx
