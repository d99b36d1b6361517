/*
 * Sends two repeating reminders, at 12:00:00 and 20:00:00, through NativeManager when focus is
 * lost, provided this object is active and NativeManager::INSTANCE is set.
 */
#include "minigames/ballsort/MNotification.h"

#include "engine/fields/Fields.h"
#include "minigames/ballsort/NativeManager.h"

namespace vx {

VX_REGISTER(MNotification);

void MNotification::Describe(Fields& f) {
    f.Add("startTime", startTime);
}

void MNotification::OnFocus(bool hasFocus) {
    if (hasFocus || !IsActiveInHierarchy() || !NativeManager::INSTANCE) return;
    NativeManager::INSTANCE->callNotification(TITLE, TEXT, HOUR_NOON, true);
    NativeManager::INSTANCE->callNotification(TITLE, TEXT, HOUR_DINNER, true);
}

}  // namespace vx
