#include "bake/Rule.h"
#include "core/services/DialogTextConfig.h"
#include "engine/assets/Asset.h"
#include "engine/fields/Codec.h"
#include "quest/dialogue/BarkUI.h"

namespace vx::bake {
namespace {

const std::string TABLE = "tables/dialog";

/// The speech bubble names a speaker by the first part of a line's speaker tag. Only the story's cast have names in
/// every language; any other tag would put its first part, as written, on the name plate of every language.
void CheckSpeakers(const std::string& id) {
    if (id != TABLE) return;
    const auto rows = FromJson<std::vector<DialogTextConfig>>(Json::Parse(Asset<TextAsset>(id)->bytes));
    for (const DialogTextConfig& row : rows) {
        for (std::size_t at = row.en.find('<'); at != std::string::npos; at = row.en.find('<', at + 1)) {
            std::string body;
            for (std::size_t i = at + 1; i < row.en.size() && row.en[i] != '>'; ++i) {
                if (!std::isspace(static_cast<unsigned char>(row.en[i]))) body += row.en[i];
            }
            if (!body.starts_with("emote=")) continue;
            const std::string tag = body.substr(body.find('=') + 1);
            const std::string speaker = tag.substr(0, tag.find('_'));
            Expect(!BarkUI::SpeakerNameKey(speaker).empty(), "{}: the speaker tag '{}' names nobody of the cast",
                   row.key, tag);
        }
    }
}

const bool registered = AddCheck({".bytes", CheckSpeakers});

}  // namespace
}  // namespace vx::bake
