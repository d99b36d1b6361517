#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Label;

/// Reveals a line of dialogue on its label a character at a time, and reads the control tags inside it:
/// `<speed=N>` characters a second, `<pause=S>` seconds, `<emote=TAG>` a speaker, and `<action>`.
/// Any other tag is the label's own markup and stays in the text.
class AnimatedLabel : public Component {
public:
    static constexpr float DEFAULT_SPEED = 30;
    /// What a skip shows at most.
    static constexpr int SKIP_REVEAL = 500;

    /// Set while typing to show the rest at once.
    bool canSkip = false;
    float speed = DEFAULT_SPEED;
    Callbacks<const std::string&> onEmotionChange;
    Callbacks<> onAction;
    Callbacks<const std::string&> onTextReveal;
    Callbacks<> onDialogueFinish;

    Label& GetLabel() const;
    void ReadText(const std::string& text);

private:
    struct Piece {
        std::string text;
        bool isTag = false;
    };

    static std::vector<Piece> Split(const std::string& text);
    Routine IEReveal(std::vector<Piece> pieces);

    mutable Ref<Label> _label;
};

}  // namespace vx
