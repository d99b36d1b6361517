#pragma once

#include <string>

#include "platform/SystemLanguage.h"

namespace vx {

/// One text in every language. The baker fills in English where a translation is missing.
struct Translations {
    std::string key;
    std::string en, vi, ko, ja, fr, de, pt, ru, it, es, th, pl, id;
    /// These can be authored but are never shown.
    std::string hi, ar, zh;

    /// English for a language that the game does not speak.
    const std::string& GetText(SystemLanguage language) const;
    /// In the player's language.
    const std::string& GetText() const;
};

}  // namespace vx
