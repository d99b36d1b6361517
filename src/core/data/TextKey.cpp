/*
 * Resolves a key to its dialog text, and reads and writes the key as a plain JSON string.
 */
#include "core/data/TextKey.h"

#include "core/data/DataConfigManager.h"
#include "core/services/LocalizationData.h"

namespace vx {

std::string TextKey::Text() const {
    return DataConfigManager::Instance()->GetDialogText(key);
}

void Codec<TextKey>::Read(TextKey& value, const Json& json, const ReadOptions& options) {
    value.key = json.AsText();
    // An empty key stands for no text and passes; any other must exist, but only when the reader
    // asks for checks.
    if (options.checking && value) ExpectText(value.key);
}

Json Codec<TextKey>::Write(const TextKey& value) {
    return value.key;
}

void ExpectText(const std::string& key) {
    Expect(Assets::Exists(LocalizationData::IdOf(key), LocalizationData::EXTENSION), "there is no text '{}'", key);
}

}  // namespace vx
