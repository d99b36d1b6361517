/*
 * Fills the label on its own object at start, and does nothing if the label or the text is
 * missing.
 */
#include "core/services/LocalizationText.h"

#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(LocalizationText);

void LocalizationText::Describe(Fields& f) {
    f.Add("textData", textData);
    f.Add("outline", outline);
}

void LocalizationText::OnStart() {
    Label* label = GetObject().Get<Label>();
    if (!label || !textData) return;
    // Asked for once: a label that starts before the font load ends gets the standard font.
    label->SetFont(FontHandler::GetFontAsset(outline));
    label->SetText(textData->GetText());
}

}  // namespace vx
