/*
 * Drives a theme cell through its child objects, found by name. The lock has no field of its own:
 * the active state of the "Lock" child is what IsLocked reads and what decides whether a tap
 * reaches Choose.
 */
#include "minigames/ballsort/ThemeThumb.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"

namespace vx {

void ThemeThumb::Describe(Fields& f) {
    f.Add("id", id);
}

void ThemeThumb::OnStart() {
    if (Object* button = GetObject().Find("Button")) {
        if (Button* control = button->Get<Button>()) control->onClick.Add(this, &ThemeThumb::OnTap);
    }
}

void ThemeThumb::OnTap() {
    if (!IsLocked()) Choose();
}

void ThemeThumb::doLock(bool locked) {
    if (Object* lock = GetObject().Find("Lock")) lock->SetActive(locked);
}

void ThemeThumb::doChoose(bool chosen) {
    if (Object* cover = GetObject().Find("ChooseCover")) cover->SetActive(chosen);
}

// A cell without a "Lock" child counts as unlocked.
bool ThemeThumb::IsLocked() const {
    const Object* lock = GetObject().Find("Lock");
    return lock && lock->IsActive();
}

void ThemeThumb::Show(std::string_view child, const std::string& picture) const {
    Object* holder = GetObject().Find(child);
    Image* image = holder ? holder->Get<Image>() : nullptr;
    // Whatever is missing, the cell keeps the picture it had.
    if (!image || picture.empty()) return;
    // The cell gives each picture its room; the picture keeps its shape inside it.
    image->SetSprite(Asset<Sprite>(picture));
}

}  // namespace vx
