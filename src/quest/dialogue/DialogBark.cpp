/*
 * Ties the bottom menu and the off-screen markers to the panel's active state: enabling the panel
 * turns both off, and disabling it brings both back. Either of the two may be absent, and is then
 * passed over.
 */
#include "quest/dialogue/DialogBark.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"
#include "ui/markers/OffscreenMarkersCameraScript.h"

namespace vx {

VX_REGISTER(DialogBark);

void DialogBark::OnCreate() {
    if (!m_rectTransform) m_rectTransform = GetObject().Get<RectTransform>();
}

void DialogBark::OnEnable() {
    if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->TempDisableBottomMenu();
    if (const Ref<OffscreenMarkersCameraScript> markers = OffscreenMarkersCameraScript::Instance())
        markers->SetCanDraw(false);
}

void DialogBark::OnDisable() {
    if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->ResumeBottomMenu();
    if (const Ref<OffscreenMarkersCameraScript> markers = OffscreenMarkersCameraScript::Instance())
        markers->SetCanDraw(true);
}

}  // namespace vx
