#include <set>

#include "bake/Rule.h"
#include "bake/tables/Species.h"
#include "bake/tables/Table.h"
#include "base/Utf8.h"
#include "core/data/AssetsSO.h"
#include "core/services/DialogTextConfig.h"
#include "core/services/FontAssetSO.h"
#include "engine/text/Font.h"

namespace vx::bake {

namespace {

const std::string TABLE = "tables/dialog";
const std::string ENGLISH = "en";

/// One language's texts by key.
using Texts = std::map<std::string, std::string>;

/// The numbers of the values that a text takes: '1' for "{1}" and "{1:D2}".
std::set<char> Placeholders(std::string_view text) {
    std::set<char> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9') numbers.insert(text[i + 1]);
    }
    return numbers;
}

/// `english` is null while English itself is read.
void AddText(Texts& texts, const std::string& key, const std::string& text, const Texts* english) {
    Expect(key.find('/') == std::string::npos && key.find("..") == std::string::npos, "a key is also a file name");
    Expect(!text.empty(), "the text is empty");
    Expect(texts.emplace(key, text).second, "the key is used twice");
    if (!english) return;
    Expect(english->contains(key), "there is no English text with this key");
    Expect(Placeholders(text) == Placeholders(english->at(key)), "it takes other values than the English text");
}

Texts ReadLanguage(Job& job, const std::string& language, const Texts* english) {
    Texts texts;
    for (const std::string& source : job.List("texts/" + language, ".json")) {
        const Json file = job.ReadJson(source);
        for (const auto& member : file.AsObject()) {
            At(source + ": " + member.first, [&] { AddText(texts, member.first, member.second.AsText(), english); });
        }
    }
    return texts;
}

void BakeTexts(Job& job) {
    Texts english = ReadLanguage(job, ENGLISH, nullptr);
    for (const Species& species : ReadAllSpecies(job)) {
        At(species.source,
           [&] { AddText(english, fmt::format("Monster_Des_{}", species.id), species.CatalogueText(), nullptr); });
    }
    const Json blank = ToJson(LocalizationData());
    std::map<std::string, Texts> translations;
    for (const auto& language : ReadSource<std::vector<std::string>>(job, job.Source())) {
        Expect(blank.Find(language), "unknown language '{}'", language);
        if (language != ENGLISH) translations[language] = ReadLanguage(job, language, &english);
    }

    std::vector<DialogTextConfig> rows;
    for (const auto& [key, text] : english) {
        Json row = blank;
        for (auto& [language, cell] : row.AsObject()) {
            const Texts& texts = translations[language];
            cell = texts.contains(key) ? texts.at(key) : text;
        }
        row["key"] = key;
        rows.push_back(FromJson<DialogTextConfig>(row));
        row["type"] = TypeName(typeid(LocalizationData));
        job.Write(LocalizationData::IdOf(key) + std::string(LocalizationData::EXTENSION), row.Dump());
    }
    WritePlainTable(job, TABLE, ToJson(rows));
}

void CheckGlyphs(const std::string& id) {
    if (id != TABLE) return;
    const auto rows = FromJson<std::vector<DialogTextConfig>>(Json::Parse(Asset<TextAsset>(id)->bytes));
    for (const EnumMember& member : EnumMembers<SystemLanguage>()) {
        const auto language = static_cast<SystemLanguage>(member.value);
        const FontAssetSO::Fonts fonts = AssetsSO::Instance()->fontAssetSO->FontsOf(language);
        for (const DialogTextConfig& row : rows) {
            const std::string& text = row.GetText(language);
            if (text == row.en && language != SystemLanguage::English) continue;
            for (const char32_t code : DecodeUtf8(text)) {
                Expect(code == '\n' || (fonts.font->HasGlyph(code) && fonts.oFont->HasGlyph(code)),
                       "{}: the {} fonts lack U+{:04X}", row.key, member.name, static_cast<unsigned>(code));
            }
        }
    }
}

const bool registered = AddRule({.suffix = "texts/languages.json", .bake = BakeTexts, .code = TableCode()}) &&
                        AddCheck({".bytes", CheckGlyphs});

}  // namespace

}  // namespace vx::bake
