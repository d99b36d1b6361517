/*
 * Feeds arbitrary bytes to the game's loaders and aborts the process when what they make of them
 * breaks a rule. A Readers object silences the log, starts a platform and an engine on a folder of
 * its own and loads tables and saves; each reader then runs the game's own code on the input and
 * checks the outcome. Platform, settings and several spawned objects live on from input to input,
 * so files, settings and handlers are cleared away for the next one. Waits are counted in frames
 * through Step and have an upper limit.
 */
#include "fuzz/Readers.h"

#include <cmath>
#include <source_location>

#include "base/Compression.h"
#include "base/Json.h"
#include "base/Log.h"
#include "battle/ui/InGamePanel.h"
#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveMigration.h"
#include "core/save/SaveVerification.h"
#include "core/save/SavedData.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "minigames/ballsort/LevelJson.h"
#include "minigames/ballsort/LevelString.h"
#include "platform/services/RemoteConfig.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/offers/AppleOffer.h"
#include "shop/screens/GiftTimeData.h"
#include "shop/screens/PackTimerData.h"
#include "support/LoopbackServer.h"

namespace vx::fuzz {
namespace {

/// What fails here is a fault of the reader, not of its input, and the fuzzer is to hear of it.
void Check(bool holds, std::source_location where = std::source_location::current()) {
    if (holds) return;
    // A default argument is evaluated where the call stands, so this names the line of the failed
    // Check and not this one.
    fmt::print(stderr, "{}:{}: what the reader made breaks a rule\n", where.file_name(), where.line());
    std::abort();
}

/// The versions whose migrations differ: this one, the settings store's, the old worlds', the old story's, and the
/// one before badges were counted.
constexpr std::string_view VERSIONS[] = {Platform::APPLICATION_VERSION, "1.0.0", "1.0.5", "2.0.0", "2.0.7", "0.1"};

Object& Spawn(std::string_view json) {
    return Template<>(Asset(ObjectTree::Parse(Json::Parse(json)))).Instantiate();
}

/// Counts the errors logged while it lives.
class ErrorCount {
public:
    ErrorCount() : _before(Log::ErrorCount()) {}
    int Count() const { return Log::ErrorCount() - _before; }

private:
    int _before;
};

Path SettingsFile() {
    return Platform::Get().dataFolder / "settings.json";
}

/// Puts that text in the settings file and reads it, as a new start of the game would.
void ReloadSettings(std::string_view text) {
    SettingsStore& settings = Platform::Get().settings;
    // What the store has yet to write goes first, or it would be written over the new file.
    std::destroy_at(&settings);
    WriteFile(SettingsFile(), text);
    // The new store takes the same memory, so references to the platform's settings stay good.
    std::construct_at(&settings, SettingsFile());
}

LevelString& Levels() {
    static Ref<LevelString> levels;
    // The Ref is empty at first and again once its object has been destroyed, as when the engine
    // is closed, so a later Readers gets a new object.
    if (!levels) levels = Spawn(R"({"name": "Levels", "LevelString": {}})").Require<LevelString>();
    return *levels;
}

FirebaseManager& Analytics() {
    if (!FirebaseManager::Instance()) Spawn(R"({"name": "Analytics", "FirebaseManager": {}})");
    return *FirebaseManager::Instance();
}

}  // namespace

Readers::Readers() {
    Log::SetEnabled(false);
    _platform.emplace(_temp.path / "player");
    _engine.emplace(Engine::Options{.dataFolders = {InstallFolder() / "data"}});
    Spawn(R"({"name": "Tables", "DataConfigManager": {}})").Require<DataConfigManager>().Init();
    Spawn(R"({"name": "Saves", "DataRuntimeManager": {}})").Require<DataRuntimeManager>().Init();
}

void Readers::Step() {
    _platform->Update(FRAME);
    _engine->Step(FRAME);
}

Readers::~Readers() {
    _engine.reset();
    _platform.reset();
    // Comes last, so that what the engine and the platform log while closing stays silent too.
    Log::SetEnabled(true);
}

void Readers::Save(std::string_view input) {
    if (input.empty()) return;
    // For example 0x8A, binary 10001010: the low bits give file 2, the next three give 1 and so
    // version 1.0.0, and the top bit takes the rest as it is. There are six versions, so 6 and 7
    // wrap to the first two; the bit below the top one is ignored.
    const auto choice = static_cast<unsigned char>(input.front());
    const auto file = static_cast<SaveFile>(choice & 7);
    const std::string_view version = VERSIONS[((choice >> 3) & 7) % std::size(VERSIONS)];
    const std::string_view rest = input.substr(1);
    // Deflating lets a plain text pass the unpacking and reach the parser behind it; raw bytes try
    // the unpacking itself.
    WriteFile(SaveFilePath(file), choice & 0x80 ? std::string(rest) : Deflate(rest));

    SavedData records;
    for (const SaveFile each : ALL_SAVE_FILES) LoadRecord(records, each);
    MigrateSavedData(records, version);
    VerifyUserRuntimeData(records.user);
    records.user.bag.SetupExpiredEquipmentDatas();
    for (const Vec3& position : {records.transform.worldPos, records.transform.indoorPos}) {
        Check(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    }

    // Whatever came in, what goes out must read back whole.
    for (const SaveFile each : ALL_SAVE_FILES) Check(WriteRecord(records, each));
    // Starts only here, since a broken input may well have logged errors while it was loaded and
    // verified; the second load must log none.
    const ErrorCount errors;
    SavedData again;
    for (const SaveFile each : ALL_SAVE_FILES) LoadRecord(again, each);
    Check(errors.Count() == 0);
    VerifyUserRuntimeData(again.user);
    for (const SaveFile each : ALL_SAVE_FILES) std::filesystem::remove(SaveFilePath(each));
}

void Readers::Settings(std::string_view input) {
    ReloadSettings(input);
    std::filesystem::remove(SettingsFile());

    const float music = PlayerPrefsManager::Music();
    const float effects = PlayerPrefsManager::SoundFX();
    // A NaN fails as well, since each of these comparisons with it is false.
    Check(music >= 0 && music <= 1 && effects >= 0 && effects <= 1);
    PlayerPrefsManager::Version();
    PlayerPrefsManager::Vibration();
    const float speed = ZKR::InGamePanel::StoredBattleSpeed();
    Check(speed == 1 || speed == 1.5f || speed == 2);
    Analytics().LoadCachedCheckpoint();
    GiftTimeData::LoadData("gift_data");
    for (const std::string_view timer : {"iap_supply_time", "holiday_1"}) PackTimerData::LoadData(timer);
    AppleOffer::StoredPack();
    for (const int level : {1, 2, 3, 30, 52, 53, 73, 74, 116, 1000, 1 << 30}) {
        // An empty text passes, but any other must parse as a level, even for a number as far out
        // as 1 << 30.
        const std::string text = Levels().readLevelString(level);
        Check(text.empty() || LevelJson::Read(text));
        Levels().checkRequestPreLevel(level);
    }
    for (const int challenge : {1, 14, 15, 100, 1 << 30}) {
        const std::string text = Levels().readChallengeString(challenge);
        Check(text.empty() || LevelJson::Read(text));
        Levels().checkRequestPreChallenge(challenge);
    }
    Platform::Get().settings.DeleteAll();
}

void Readers::Level(std::string_view input) {
    // Read alone takes a level that may still have a fault at a given number. ReadFor also ties it
    // to one, and saveLevelString has to agree with that both ways, in what it keeps and in what
    // it refuses.
    const std::optional<LevelJson> level = LevelJson::Read(input);
    // Only a level that can be won at its number is kept.
    Check(Levels().saveLevelString(80, std::string(input)) == LevelJson::ReadFor(input, 80).has_value());
    if (!level) return;
    Check(level->cotCount >= 1 && level->cotCount <= LevelJson::MAX_TUBES);
    Check(std::ssize(level->cots) <= level->cotCount);
    for (const int number : {1, LevelJson::FIRST_SIZED_LEVEL, 80}) {
        // The rules hang on the level's number, so a level with a fault at one may be good at
        // another; heights are bounded only where there is no fault.
        if (!level->Fault(number).empty()) continue;
        const int height = level->HeightFor(number);
        Check(height >= 1 && height <= LevelJson::MAX_HEIGHT);
        for (const CotJson& tube : level->cots) {
            Check(std::ssize(tube.hoops) <= height);
            for (const int colour : tube.hoops) Check(colour >= 0 && colour < LevelJson::MAX_COLOURS);
        }
    }
    const std::optional<LevelJson> again = LevelJson::Read(level->Write());
    // Compares written text with written text and not with the input, whose spacing may differ
    // while its content is the same.
    Check(again && again->Write() == level->Write());
    Platform::Get().settings.DeleteAll();
}

void Readers::RemoteConfig(std::string_view input) {
    static LoopbackServer server;
    server.Serve("/config", {.body = std::string(input)});
    Platform::Get().configuration.Set("remoteConfigUrl", server.Url("/config"));
    vx::RemoteConfig& remote = Services::Get().GetRemoteConfig();
    bool isAnswered = false;
    // The callback writes to a local, so it must have been called before this function returns;
    // the Check after the wait sees to that.
    remote.FetchAndActivate([&](FetchCompletion) { isAnswered = true; });
    // 600 frames of 1/60 are ten seconds of game time.
    for (int frame = 0; frame < 600 && !isAnswered; ++frame) Step();
    Check(isAnswered);

    FirebaseManager& analytics = Analytics();
    // After a failed fetch nothing is applied, and the values from before must pass the same
    // checks.
    if (remote.LastFetch().status == FetchStatus::Success) analytics.Apply(remote);
    Check(std::isfinite(analytics.timeShowInters) && std::isfinite(analytics.timeShowUpgradeAdsBtn));
    Check(analytics.checkPoints.size() == UserOffer::CHECKPOINT_COUNT);
    Check(analytics.interCheckPoints.size() == FirebaseManager::INTER_CHECKPOINT_COUNT);
    for (const std::string& id : analytics.checkPoints) {
        analytics.Event_StartBattleCheckPoint(id);
        analytics.Event_EndBattleCheckPoint(id);
    }
    for (const std::string& id : analytics.interCheckPoints) analytics.ChangeTimeShowInter(id);
    analytics.ClearCachedCheckpoint();
}

void Readers::RichText(std::string_view input) {
    static Ref<AnimatedLabel> line;
    if (!line) {
        line = Spawn(R"({"name": "Dialogue", "Canvas": {}, "children": [{"name": "Text",
            "RectTransform": {"size": [480, 200]}, "Label": {"sprites": {"sprites": ["ui/icons/coin"]}},
            "AnimatedLabel": {}}]})")
                   .Find("Text")
                   ->Require<AnimatedLabel>();
    }
    bool isFinished = false;
    // Only the address counts: it is the key by which the handler is taken off again below. That
    // has to happen because the line is static while isFinished is a local.
    const int owner = 0;
    line->onDialogueFinish.Add(&owner, [&] { isFinished = true; });
    line->ReadText(std::string(input));
    Label& label = line->GetLabel();
    Check(label.CharacterCount() <= static_cast<int>(MOST_CHARACTERS));
    label.Measure(480);
    label.Fits(Rect{{0, 0}, {480, 200}});
    // A tap shows the rest; what the line's own tags hold up may take a while, but not for ever.
    for (int frame = 0; frame < 5 && !isFinished; ++frame) Step();
    line->canSkip = true;
    for (int frame = 0; frame < 60 * 60 && !isFinished; ++frame) Step();
    line->onDialogueFinish.RemoveAll(&owner);
    ParseMarkup(input);
    ParseLiteral(input);
    // Escaped, any text shows as it is written.
    const auto written = ParseLiteral(input);
    const auto escaped = ParseMarkup(EscapeMarkup(input));
    // Only the character codes and their number are compared, not the styles: a text that looks
    // like a tag must come out as its own characters.
    Check(std::ranges::equal(written, escaped, {}, &StyledCharacter::code, &StyledCharacter::code));
}

}  // namespace vx::fuzz
