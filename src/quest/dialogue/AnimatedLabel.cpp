#include "quest/dialogue/AnimatedLabel.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaks.h"

namespace vx {
namespace {

/// Characters a second beyond which every one takes a frame anyway.
constexpr double FASTEST = 1e6;

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
    return kept;
}

bool IsControlTag(std::string_view body) {
    const std::string bare = WithoutBlanks(body);
    for (const std::string_view name : {"speed=", "pause=", "emote=", "action"})
        if (bare.starts_with(name)) return true;
    return false;
}

}  // namespace

VX_REGISTER(AnimatedLabel);

Label& AnimatedLabel::GetLabel() const {
    if (!_label) _label = GetObject().Require<Label>();
    return *_label;
}

std::vector<AnimatedLabel::Piece> AnimatedLabel::Split(const std::string& text) {
    std::vector<Piece> pieces;
    std::string current;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<' || c == '>') {
            pieces.push_back({std::exchange(current, {}), inTag});
            inTag = !inTag;
            continue;
        }
        current += c;
    }
    pieces.push_back({current, inTag});
    return pieces;
}

void AnimatedLabel::ReadText(const std::string& text) {
    canSkip = false;
    speed = DEFAULT_SPEED;
    Label& label = GetLabel();
    label.SetText("");
    onAction.Raise();

    std::vector<Piece> pieces = Split(text);
    std::string shown;
    for (Piece& piece : pieces) {
        if (!piece.isTag) {
            shown += piece.text;
        } else if (IsControlTag(piece.text)) {
            piece.text = WithoutBlanks(piece.text);
        } else {
            // Markup of the label's own: it stays in the text and is never typed.
            shown += "<" + piece.text + ">";
            piece = {};
        }
    }
    label.SetVisibleCount(0);
    label.SetText(shown);
    StopAllRoutines();
    StartRoutine(IEReveal(std::move(pieces)));
}

Routine AnimatedLabel::IEReveal(std::vector<Piece> pieces) {
    Label& label = GetLabel();
    int visible = 0;
    for (const Piece& piece : pieces) {
        if (piece.isTag) {
            const std::size_t equals = piece.text.find('=');
            const std::string name = piece.text.substr(0, equals);
            const std::string value = equals == std::string::npos ? "" : piece.text.substr(equals + 1);
            // A number that is none, or no finite one, would stop the line for good: it changes nothing.
            const double number = std::strtod(value.c_str(), nullptr);
            const bool isNumber = std::isfinite(number);
            if (name == "speed") {
                if (isNumber) speed = static_cast<float>(std::clamp(number, -FASTEST, FASTEST));
            } else if (name == "pause") {
                if (isNumber && number > 0) co_await Seconds(number);
            } else if (name == "emote") {
                onEmotionChange.Raise(value);
            }
            continue;
        }
        bool skipped = false;
        for (const char32_t code : DecodeUtf8(piece.text)) {
            // Nothing is typed where a line may break between words.
            if (code == WORD_BREAK) {
                label.SetVisibleCount(++visible);
                continue;
            }
            onTextReveal.Raise(EncodeUtf8(std::u32string_view(&code, 1)));
            label.SetVisibleCount(++visible);
            if (canSkip) {
                // A tap shows the first 500 characters of the line, and never hides what is typed already.
                label.SetVisibleCount(std::max(visible, SKIP_REVEAL));
                skipped = true;
                break;
            }
            co_await Seconds(1.0 / std::max(speed, 1.0f));
        }
        if (skipped) break;
    }
    co_await NextFrame();
    onDialogueFinish.Raise();
}

}  // namespace vx
