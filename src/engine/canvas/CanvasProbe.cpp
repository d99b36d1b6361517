/*
 * Reports what the screen's canvases show: controls, texts, joysticks and what a touch at a point
 * would reach. The lists walk the canvases' screen items in their order and pass them through
 * Measure, which drops what cannot be seen. FindControl searches the result of Controls, so it
 * finds visible controls only. Nothing is kept between calls, so an answer describes the moment it
 * was asked for.
 */
#include "engine/canvas/CanvasProbe.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Touches.h"

namespace vx::CanvasProbe {
namespace {

// A loss of up to this much on either axis does not count as clipped.
constexpr float SLACK_PIXELS = 1;

// Gives nothing for an item that is fully transparent or wholly outside its clip. Under a mask,
// being cut off does not count as clipped.
std::optional<Entry> Measure(const CanvasItem& item) {
    const CanvasState& state = item.state;
    const Rect rect = state.Bounds(state.rect);
    const Rect visible = rect.Within(state.clip);
    if (state.tint.a <= 0 || visible.IsEmpty()) return std::nullopt;
    const Vec2 lost = rect.Size() - visible.Size();
    return Entry{.object = item.object,
                 .name = item.object->name,
                 .path = item.object->FullName(),
                 .rect = rect,
                 .visibleRect = visible,
                 .clipped = !state.isMasked && std::max(lost.x, lost.y) > SLACK_PIXELS};
}

std::string CaptionOf(const Object& control) {
    for (const Graphic* graphic : control.GetAllInChildren<Graphic>()) {
        // The first live graphic with a text decides, even when that text is empty.
        if (auto text = graphic->IsLive() ? graphic->ShownText() : std::nullopt) return *text;
    }
    return {};
}

}  // namespace

std::vector<Entry> Controls() {
    std::vector<Entry> controls;
    for (const CanvasItem& item : Service<Canvases>().ScreenItems()) {
        // Items with a graphic belong to Labels. An object may have several others in a row, and
        // only the first that can be seen makes an entry.
        if (item.graphic || (!controls.empty() && controls.back().object.Get() == item.object)) continue;
        std::optional<Entry> entry = Measure(item);
        if (!entry) continue;
        const auto* control = item.object->Get<Control>();
        // An object without a Control is judged by the inherited state alone.
        entry->interactable = item.state.blocksTouches && item.state.interactable && (!control || control->Answers());
        // It would answer a touch, but nothing handles it.
        entry->unbound = entry->interactable && control && !control->IsHandled();
        entry->text = CaptionOf(*item.object);
        controls.push_back(std::move(*entry));
    }
    return controls;
}

std::vector<Entry> Labels() {
    std::vector<Entry> labels;
    for (const CanvasItem& item : Service<Canvases>().ScreenItems()) {
        const auto text = item.graphic && item.graphic->Alpha() > 0 ? item.graphic->ShownText() : std::nullopt;
        std::optional<Entry> entry = text && !text->empty() ? Measure(item) : std::nullopt;
        if (!entry) continue;
        entry->text = *text;
        // Text that overflows its own rectangle counts as clipped too, even under a mask.
        entry->clipped |= item.graphic->Overflows();
        const float height = item.graphic->LocalRect().Size().y;
        // Scales the text size to the screen: 40 in a rectangle 100 high that is shown 50 high
        // gives 20.
        entry->textSize = height > 0 ? item.graphic->TextSize() * entry->rect.Size().y / height : 0;
        entry->textScale = item.graphic->ShrinkScale();
        labels.push_back(std::move(*entry));
    }
    return labels;
}

std::optional<Entry> FindControl(std::string_view nameOrPath) {
    // The slash makes whole names match: "play" finds "Menu/play" but not "Menu/display".
    const std::string ending = "/" + std::string(nameOrPath);
    std::optional<Entry> frontmost;
    for (Entry& entry : Controls()) {
        // No early exit, since a later match lies further to the front and replaces the one
        // before.
        if (entry.path == nameOrPath || entry.path.ends_with(ending)) frontmost = std::move(entry);
    }
    return frontmost;
}

Object* Hit(Vec2 point) {
    Object* target = Service<Canvases>().HitTest(point);
    Object* handler = Touches::HandlerAbove(target);
    // With no handler above it, the object that was hit is returned itself.
    return handler ? handler : target;
}

std::optional<JoystickPlace> FindJoystick() {
    std::optional<JoystickPlace> frontmost;
    for (const CanvasItem& item : Service<Canvases>().ScreenItems()) {
        const Joystick* stick = item.graphic ? nullptr : item.object->Get<Joystick>();
        if (!stick) continue;
        // The length of the first column is the scale along x, whatever the rotation: a radius of
        // 100 at a scale of 0.5 gives 50 pixels.
        frontmost = {item.object, stick->ScreenCenter(), stick->radius * glm::length(Vec2(item.state.matrix[0]))};
    }
    return frontmost;
}

}  // namespace vx::CanvasProbe
