/*
 * Offers the close button's handler as a named operation on top of what the base popup describes;
 * a click plays the close sound and then closes the popup.
 */
#include "minigames/race/CompleteRacePopup.h"

#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CompleteRacePopup);

void CompleteRacePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Operation("OnClick_Close", this, &CompleteRacePopup::OnClick_Close);
}

void CompleteRacePopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Close();
}

}  // namespace vx
