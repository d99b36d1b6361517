#include <filesystem>
#include <set>

#include "bake/Rule.h"
#include "bake/tables/Species.h"
#include "bake/tables/Table.h"
#include "bake/tables/ThaiWords.h"
#include "base/Utf8.h"
#include "core/data/AssetsSO.h"
#include "core/services/DialogTextConfig.h"
#include "core/services/FontAssetSO.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

namespace vx::bake {

namespace {

const std::string TABLE = "tables/dialog";
const std::string ENGLISH = "en";
const std::string THAI = "th";
/// How many of the Thai stretches that its words do not cover a warning lists.
constexpr std::size_t LISTED_STRETCHES = 20;

/// What `texts/languages.json` says.
struct Languages {
    /// The folders that are baked, English among them.
    std::vector<std::string> languages;
    /// Keys whose English stands as written in every language, so that no folder may translate them.
    std::vector<std::string> sameInEvery;
    /// Whether a text that a language leaves out fails the bake rather than warning of it.
    bool requireEvery = false;
    /// The list of the words of Thai, by which its lines are broken. None leaves Thai to break at spaces only.
    std::string thaiWords;
    /// Whether a stretch of Thai that the list does not cover fails the bake rather than warning of it.
    bool requireThaiWords = false;

    void Describe(Fields& f) {
        f.Require("languages", languages);
        f.Add("sameInEvery", sameInEvery);
        f.Add("requireEvery", requireEvery);
        f.Add("thaiWords", thaiWords);
        f.Add("requireThaiWords", requireThaiWords);
    }
};

/// One language's texts by key, and where each comes from: its English file's name, or "species".
struct Texts {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> sources;
};

/// The values that a text takes, as written: "{1}", "{0:D2}".
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> placeholders;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
            end != std::string_view::npos) {
            placeholders.emplace(text.substr(at, end + 1 - at));
        }
    }
    return placeholders;
}

/// The tags of a text, sorted: "<emote=pup_happy>", "<color=green>", "</color>". Refuses a text whose tags do not pair
/// up, as a label or a dialogue would show it wrongly: a '<' or '>' left alone, or a style closed out of turn or never.
std::vector<std::string> Tags(std::string_view text) {
    constexpr std::string_view STYLES[] = {"color", "size", "s"};
    std::vector<std::string> tags;
    std::vector<std::string> open;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        Expect(end != std::string_view::npos && text.find('<', at + 1) > end, "a '<' has no '>'");
        const std::string_view body = text.substr(at + 1, end - at - 1);
        tags.emplace_back(text.substr(at, end + 1 - at));
        if (body.starts_with('/')) {
            Expect(!open.empty() && open.back() == body.substr(1), "<{}> closes no style that is open", body);
            open.pop_back();
        } else if (const std::string_view name = body.substr(0, body.find('=')); std::ranges::count(STYLES, name)) {
            open.emplace_back(name);
        }
    }
    Expect(std::ranges::count(text, '>') == std::ssize(tags), "a '>' has no '<'");
    Expect(open.empty(), "<{}> is never closed", open.empty() ? "" : open.back());
    std::ranges::sort(tags);
    return tags;
}

/// `english` is null while English itself is read.
void AddText(Texts& texts, const std::string& source, const std::string& key, const std::string& text,
             const Texts* english) {
    Expect(key.find('/') == std::string::npos && key.find("..") == std::string::npos, "a key is also a file name");
    Expect(!text.empty(), "the text is empty");
    Expect(texts.texts.emplace(key, text).second, "the key is used twice");
    texts.sources.emplace(key, std::filesystem::path(source).filename().string());
    const std::vector<std::string> tags = Tags(text);
    if (!english) return;
    Expect(english->texts.contains(key), "there is no English text with this key");
    const std::string& original = english->texts.at(key);
    Expect(Placeholders(text) == Placeholders(original), "it takes other values than the English text: {} for {}",
           fmt::join(Placeholders(text), " "), fmt::join(Placeholders(original), " "));
    Expect(tags == Tags(original), "its tags differ from the English text: {} for {}", fmt::join(tags, " "),
           fmt::join(Tags(original), " "));
}

Texts ReadLanguage(Job& job, const std::string& language, const Texts* english) {
    Texts texts;
    for (const std::string& source : job.List("texts/" + language, ".json")) {
        const Json file = job.ReadJson(source);
        for (const auto& member : file.AsObject()) {
            At(source + ": " + member.first,
               [&] { AddText(texts, source, member.first, member.second.AsText(), english); });
        }
    }
    return texts;
}

/// Warns of the texts that a translation leaves out, or refuses them once every language must be whole. The English
/// file of each is named, as the same name is where its translation goes.
void CheckWhole(Job& job, const Languages& list, const std::string& language, const Texts& translation,
                const Texts& english) {
    std::map<std::string, int> missing;
    for (const auto& [key, text] : english.texts) {
        const bool isSame = std::ranges::count(list.sameInEvery, key) > 0;
        At(key, [&] { Expect(!isSame || !translation.texts.contains(key), "it reads the same in every language"); });
        if (!isSame && !translation.texts.contains(key)) ++missing[english.sources.at(key)];
    }
    if (missing.empty()) return;
    std::vector<std::string> files;
    int count = 0;
    for (const auto& [source, number] : missing) {
        files.push_back(fmt::format("{} {}", source, number));
        count += number;
    }
    const std::string report = fmt::format("'{}' lacks {} texts: {}", language, count, fmt::join(files, ", "));
    if (list.requireEvery) throw Error(report);
    job.Warn(report);
}

/// Marks where Thai lines may break, between its words. A stretch that the list has no words for would break only
/// where the line is full, so it is reported.
void MarkThaiWords(Job& job, const Languages& list, Texts& thai) {
    if (list.thaiWords.empty()) return;
    const ThaiWords words(job.Read(list.thaiWords));
    std::vector<std::string> stretches;
    for (auto& [key, text] : thai.texts) {
        std::vector<std::string> unknown;
        text = words.MarkBreaks(text, unknown);
        for (const std::string& stretch : unknown) stretches.push_back(fmt::format("{} {}", key, stretch));
    }
    if (stretches.empty()) return;
    const std::size_t more = stretches.size() - std::min(stretches.size(), LISTED_STRETCHES);
    stretches.resize(stretches.size() - more);
    const std::string report =
        fmt::format("{} has no words for {} stretches of Thai: {}{}", list.thaiWords, stretches.size() + more,
                    fmt::join(stretches, ", "), more > 0 ? fmt::format(" and {} more", more) : "");
    if (list.requireThaiWords) throw Error(report);
    job.Warn(report);
}

void BakeTexts(Job& job) {
    const auto list = ReadSource<Languages>(job, job.Source());
    Texts english = ReadLanguage(job, ENGLISH, nullptr);
    for (const Species& species : ReadAllSpecies(job)) {
        At(species.source, [&] {
            AddText(english, "species", fmt::format("Monster_Des_{}", species.id), species.CatalogueText(), nullptr);
        });
    }
    for (const std::string& key : list.sameInEvery) {
        Expect(english.texts.contains(key), "{} reads the same in every language, but there is no such text", key);
    }
    const Json blank = ToJson(LocalizationData());
    std::map<std::string, Texts> translations;
    for (const std::string& language : list.languages) {
        Expect(blank.Find(language), "unknown language '{}'", language);
        if (language == ENGLISH) continue;
        translations[language] = ReadLanguage(job, language, &english);
        CheckWhole(job, list, language, translations[language], english);
        if (language == THAI) MarkThaiWords(job, list, translations[language]);
    }

    std::vector<DialogTextConfig> rows;
    for (const auto& [key, text] : english.texts) {
        Json row = blank;
        for (auto& [language, cell] : row.AsObject()) {
            const auto& texts = translations[language].texts;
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
                Expect(
                    code == '\n' || code == WORD_BREAK || (fonts.font->HasGlyph(code) && fonts.oFont->HasGlyph(code)),
                    "{}: the {} fonts lack U+{:04X}", row.key, member.name, static_cast<unsigned>(code));
            }
        }
    }
}

const bool registered = AddRule({.suffix = "texts/languages.json", .bake = BakeTexts, .code = TableCode()}) &&
                        AddCheck({".bytes", CheckGlyphs});

}  // namespace

}  // namespace vx::bake
