/*
 * Types a label's own text back onto it a character at a time. ShowTextAnimator takes the text off
 * the label, empties it and starts IEType, which adds each character with an optional cursor
 * string behind it and runs the callback at the end. Skip sets the wait to zero, so the running
 * coroutine goes through the rest without a pause.
 */
#include "quest/dialogue/WordWriting.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaks.h"
#include "quest/dialogue/AnimatedLabel.h"

namespace vx {

VX_REGISTER(WordWriting);

void WordWriting::Describe(Fields& f) {
    f.Add("canSkip", canSkip);
    f.Add("animatedLabel", animatedLabel);
    f.Add("timeBtwChars", timeBtwChars);
    f.Add("leadingChar", leadingChar);
    f.Add("leadingCharBeforeDelay", leadingCharBeforeDelay);
}

void WordWriting::OnCreate() {
    _label = GetObject().Get<Label>();
}

float WordWriting::ShowTextAnimator(Action callback) {
    if (!_label) return 0;
    // An earlier skip left the wait at zero; without this reset the next text would appear all at
    // once.
    if (canSkip) canSkipTime = timeBtwChars;
    writer = _label->Text();
    _label->SetText("");
    StopAllRoutines();
    StartRoutine(IEType(std::move(callback)));
    const std::u32string codes = DecodeUtf8(writer);
    const auto typed = std::ranges::count_if(codes, [](char32_t code) { return code != WORD_BREAK; });
    // An estimate of the typing time with a second to spare: at 0.05 seconds a character, 40
    // characters give 40 * 0.05 + 1 = 3 seconds.
    return timeBtwChars * static_cast<float>(typed) + 1;
}

void WordWriting::Skip() {
    if (!canSkip) return;
    canSkipTime = 0;
    if (animatedLabel) animatedLabel->canSkip = true;
}

Routine WordWriting::IEType(Action callback) {
    const std::string text = writer;
    std::string shown = leadingCharBeforeDelay ? leadingChar : "";
    _label->SetText(shown);
    const auto dropCursor = [&] {
        if (!leadingChar.empty() && shown.ends_with(leadingChar)) shown.resize(shown.size() - leadingChar.size());
    };
    std::string markup;
    bool inMarkup = false;
    int closings = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        const std::string character = EncodeUtf8(std::u32string_view(&code, 1));
        if (inMarkup) {
            markup += character;
            // Markup is held back until its second '>', so "<b>hi</b>" appears in one piece and
            // the label is not given a tag that is still open.
            if (code == '>' && ++closings == 2) {
                dropCursor();
                shown += std::exchange(markup, {}) + leadingChar;
                _label->SetText(shown);
                inMarkup = false;
                closings = 0;
            }
            continue;
        }
        if (code == '<') {
            inMarkup = true;
            markup = character;
            continue;
        }
        // Where a line may break between words nothing is typed: the break joins the text before the cursor.
        if (code == WORD_BREAK) {
            const bool hadCursor = !leadingChar.empty() && shown.ends_with(leadingChar);
            dropCursor();
            shown += character + (hadCursor ? leadingChar : "");
            continue;
        }
        if (!shown.empty()) dropCursor();
        shown += character + leadingChar;
        _label->SetText(shown);
        if (!canSkip) {
            co_await Seconds(timeBtwChars);
        } else if (canSkipTime > 0) {
            co_await Seconds(canSkipTime);
        }
    }
    dropCursor();
    _label->SetText(shown);
    Call(callback);
}

}  // namespace vx
