/*
 * Picks a stored text by a switch on the language; the overload without an argument passes in the
 * language from the player's settings.
 */
#include "core/services/Translations.h"

#include "core/services/PlayerPrefsManager.h"

namespace vx {

// The result refers to a member, so it must not outlive this object.
const std::string& Translations::GetText(SystemLanguage language) const {
    switch (language) {
        case SystemLanguage::French: return fr;
        case SystemLanguage::German: return de;
        case SystemLanguage::Indonesian: return id;
        case SystemLanguage::Italian: return it;
        case SystemLanguage::Japanese: return ja;
        case SystemLanguage::Korean: return ko;
        case SystemLanguage::Polish: return pl;
        case SystemLanguage::Portuguese: return pt;
        case SystemLanguage::Russian: return ru;
        case SystemLanguage::Spanish: return es;
        case SystemLanguage::Thai: return th;
        case SystemLanguage::Vietnamese: return vi;
        // The fields hi, ar and zh have no case, so those languages end here.
        default: return en;
    }
}

const std::string& Translations::GetText() const {
    return GetText(PlayerPrefsManager::Language());
}

}  // namespace vx
