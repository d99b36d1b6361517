/*
 * Edits the label's own text, of which no copy is kept here. While focused, OnUpdate runs the
 * typed keys through Edited, hands the result to SetText and places the caret. A click gives
 * focus, and SetFocused hides the caret until ShowCaret next runs.
 */
#include "engine/canvas/TextField.h"

#include "engine/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Touches.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace vx {
namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 5;

bool StartsCodePoint(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The text after those keys.
std::string Edited(std::string text, std::string_view keys, int maxLength) {
    bool isAccepted = false;
    for (const char byte : keys) {
        if (StartsCodePoint(byte)) {
            const bool isControl = static_cast<unsigned char>(byte) < ' ';
            // Decided at a character's first byte and kept for the rest, so no half character
            // enters. Deletions count at once: with a limit of 3, "abc" followed by backspace and
            // d becomes "abd".
            isAccepted = !isControl && std::ranges::count_if(text, StartsCodePoint) < maxLength;
        }
        if (isAccepted) text += byte;
        if (byte != '\b') continue;
        while (!text.empty() && !StartsCodePoint(text.back())) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
    return text;
}

}  // namespace

VX_REGISTER(TextField);

void TextField::Describe(Fields& f) {
    Control::Describe(f);
    f.Require("label", label);
    f.Add("placeholder", placeholder);
    f.Add("maxLength", maxLength);
    f.Add("onSubmit", onSubmit);
}

void TextField::OnFilled(const Component*) {
    TextStyle style = label->Style();
    style.literal = true;
    style.wrap = false;
    label->SetStyle(style);
    ShowPlaceholder();
}

const std::string& TextField::Text() const {
    return label->Text();
}

void TextField::SetText(const std::string& text) {
    // OnUpdate comes here in focused frames without any keys too, so equal text must not raise the
    // event.
    if (text == Text()) return;
    label->SetText(text);
    _lastEditAt = Time::RealNow();
    ShowPlaceholder();
    onValueChanged.Raise(text);
}

void TextField::SetFocused(bool focused) {
    _isFocused = focused;
    _lastEditAt = Time::RealNow();
    ShowPlaceholder();
    if (_caret) _caret->SetActive(false);
}

void TextField::OnCreate() {
    Service<Touches>().onTouch.Add(this, [this](const Pointer&, Object* target) {
        if (_isFocused && !(target && target->IsWithin(GetObject()))) SetFocused(false);
    });
}

void TextField::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void TextField::OnUpdate() {
    if (!_isFocused) return;
    if (!Answers()) return SetFocused(false);
    const std::string& typed = Service<Input>().typed;
    const std::size_t enter = typed.find('\n');
    // Keys after Enter in the same frame are dropped. The text is set before onSubmit, so its
    // listeners read the final one.
    SetText(Edited(Text(), typed.substr(0, enter), maxLength));
    if (enter == std::string::npos) return ShowCaret();
    SetFocused(false);
    onSubmit.Raise();
}

void TextField::ShowPlaceholder() const {
    if (placeholder) placeholder->SetActive(Text().empty() && !_isFocused);
}

void TextField::ShowCaret() {
    if (!_caret) {
        Object& caret = Object::Create("Caret", &label->GetObject());
        caret.Add<Image>().SetColor(label->GetColor());
        _caret = RectTransform::Of(caret);
    }
    const Rect box = label->LocalRect();
    const TextStyle& style = label->Style();
    const float width = std::min(label->PreferredSize(Graphic::UNLIMITED).x, box.Size().x);
    const float share = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    // In a box from 0 to 200, centred text 80 wide ends at 60 + 80 = 140, and the caret starts at
    // 145.
    const Vec2 corner(box.min.x + (box.Size().x - width) * share + width + CARET_WIDTH,
                      box.Center().y - style.size / 2);
    _caret->Cover({corner, corner + Vec2(CARET_WIDTH, style.size)});
    // Each edit restarts the blink with its visible half. Focus is tested again because a listener
    // to SetText's event may have ended it.
    _caret->SetActive(_isFocused && std::fmod(Time::RealNow() - _lastEditAt, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

}  // namespace vx
