/*
 * Finds the text for a level or challenge number and downloads further ones ahead of need. A read
 * first loops the number into the known range, then tries the built-in text, the stored download
 * and at last a built-in text from the default range. A download is stored only if LevelJson
 * accepts it, and storing it can raise the cached maximum, which later reads and prefetches start
 * from. Levels and challenges take the same path with their own keys and limits.
 */
#include "minigames/ballsort/LevelString.h"

#include <memory>

#include "base/Log.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Fields.h"
#include "minigames/ballsort/LevelJson.h"
#include "platform/Platform.h"

namespace vx {

namespace {

constexpr std::string_view BUILT_IN = "ballsort/";
constexpr std::string_view BASE_URL_KEY = "levelsBaseUrl";
constexpr std::string_view MAX_LEVEL_KEY = "max_level_cache";
constexpr std::string_view MAX_CHALLENGE_KEY = "max_challenge_cache";
/// Challenges are offered from level 5 on, where the first tube sets the height.
constexpr int CHALLENGE_PLAYED_AT = 5;

std::string LevelKey(int n) {
    return fmt::format("level_data_{}", n);
}

std::string ChallengeKey(int n) {
    return fmt::format("level_data_c_{}", n);
}

// Empty when there is no such asset, which sends the readers on to their next source.
std::string BuiltIn(const std::string& id) {
    if (!Assets::Exists(id, TextAsset::EXTENSION)) return {};
    return Asset<TextAsset>(id)->bytes;
}

/// A stored text counts only when it is a level that can be played as number n.
std::string Stored(const std::string& key, int n) {
    std::string text = Platform::Get().settings.GetString(key);
    return LevelJson::ReadFor(text, n) ? text : std::string();
}

std::string LastPart(const std::string& url) {
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

/// What a download shares with its answer.
struct Pending {
    bool isDone = false;
    HttpResponse response;
};

}  // namespace

VX_REGISTER(LevelString);

void LevelString::Describe(Fields& f) {
    f.Add("timeoutSeconds", timeoutSeconds);
}

// With max 73, level 74 becomes 30 + 1 % 43 = 31, level 115 becomes 72 and level 116 starts again
// at 30, so the loop covers 30 to 72. The maximum must be above MIN_LEVEL_LOOP, or the remainder
// has no valid divisor; getMaxLevelCached sees to that.
int LevelString::LoopedLevel(int k, int max) {
    if (k <= max) return k;
    return MIN_LEVEL_LOOP + (k - max) % (max - MIN_LEVEL_LOOP);
}

// With max 14, challenge 15 becomes 1 + 1 % 13 = 2 and challenge 27 becomes 1.
int LevelString::LoopedChallenge(int k, int max) {
    if (k <= max) return k;
    return MIN_CHALLENGE_LOOP + (k - max) % (max - MIN_CHALLENGE_LOOP);
}

std::string LevelString::BuiltInLevel(int n) {
    return fmt::format("{}LevelString/Level{}", BUILT_IN, n);
}

std::string LevelString::BuiltInChallenge(int n) {
    return fmt::format("{}LevelSpecial/Levelc{}", BUILT_IN, n);
}

// If the maximum has grown to 78 but level 76 has no usable text, the last step loops 76 with the
// default 73 and plays built-in level 33.
std::string LevelString::readLevelString(int k) const {
    const int n = LoopedLevel(k, getMaxLevelCached());
    if (std::string text = BuiltIn(BuiltInLevel(n)); !text.empty()) return text;
    if (std::string text = Stored(LevelKey(n), n); !text.empty()) return text;
    // A download of the batch failed, or brought something that is no level.
    return BuiltIn(BuiltInLevel(LoopedLevel(k, MIN_LEVEL_CACHE)));
}

std::string LevelString::readChallengeString(int k) const {
    const int n = LoopedChallenge(k, getMaxChallengeCached());
    if (std::string text = BuiltIn(BuiltInChallenge(n)); !text.empty()) return text;
    // Checked as level 5 whatever n is; under its own number, challenge 1 or 2 would be held to
    // height 4.
    if (std::string text = Stored(ChallengeKey(n), CHALLENGE_PLAYED_AT); !text.empty()) return text;
    return BuiltIn(BuiltInChallenge(LoopedChallenge(k, MIN_CHALLENGE_CACHE)));
}

// With max 73, level 52 is still 21 away and asks for nothing, while level 53 requests 74 to 78. A
// player already past the maximum gets the five after the current level instead, so numbers in
// between can lack a text and are left to the fallback in readLevelString.
void LevelString::checkRequestPreLevel(int current) {
    const int max = getMaxLevelCached();
    if (max - current > LEVEL_MARGIN) return;
    const int first = max < current ? current + 1 : max + 1;
    for (int k = first; k < first + BATCH; ++k) requestLevelData(k);
}

void LevelString::checkRequestPreChallenge(int current) {
    const int max = getMaxChallengeCached();
    if (max - current > CHALLENGE_MARGIN) return;
    const int first = max < current ? current + 1 : max + 1;
    for (int k = first; k < first + BATCH; ++k) requestChallengeData(k);
}

void LevelString::requestLevelData(int k) {
    if (generateUrl4Level(k).empty()) return;
    StartRoutine(getLevelFromNetwork(k));
}

void LevelString::requestChallengeData(int k) {
    if (generateUrl4Challenge(k).empty()) return;
    StartRoutine(getChallengeFromNetwork(k));
}

Task<HttpResponse> LevelString::Fetch(std::string url) {
    // The answer may come after this routine has died with the board, so it lands in a state of its own.
    auto pending = std::make_shared<Pending>();
    Platform::Get().http.Get({.url = url, .timeoutSeconds = timeoutSeconds, .sizeLimit = MOST_BYTES},
                             [pending](const HttpResponse& response) {
                                 // The response is stored before the flag is set, since the
                                 // waiting routine reads it once isDone is true.
                                 pending->response = response;
                                 pending->isDone = true;
                             });
    // The plain pointer stays valid because this coroutine's own pending keeps the state alive
    // while it waits.
    co_await Until([state = pending.get()] { return state->isDone; });
    co_return pending->response;
}

// A failed download changes neither the texts nor the maximum, so a later checkRequestPreLevel can
// ask for the same number again.
Routine LevelString::getLevelFromNetwork(int k) {
    Log::Info("RequestLevelData {}", k);
    const std::string url = generateUrl4Level(k);
    const HttpResponse response = co_await Fetch(url);
    if (response.IsNetworkError()) {
        Log::Info("{}: Error: {}", LastPart(url), response.error);
        co_return;
    }
    Log::Info("webRequest {}", response.IsHttpError());
    Log::Info("{}:\nReceived: {}", LastPart(url), response.body);
    // The body of an HTTP error is never offered for saving.
    if (!response.IsHttpError() && !saveLevelString(k, response.body)) {
        Log::Info("{}: not a level, left out", LastPart(url));
    }
}

Routine LevelString::getChallengeFromNetwork(int k) {
    const HttpResponse response = co_await Fetch(generateUrl4Challenge(k));
    if (!response.IsNetworkError() && !response.IsHttpError()) saveChallengeString(k, response.body);
}

// The maxima only grow from their defaults, so a smaller one is damage; it would leave the loop no levels to go round.
int LevelString::getMaxLevelCached() {
    return std::max(Platform::Get().settings.GetInt(MAX_LEVEL_KEY, MIN_LEVEL_CACHE), MIN_LEVEL_CACHE);
}

int LevelString::getMaxChallengeCached() {
    return std::max(Platform::Get().settings.GetInt(MAX_CHALLENGE_KEY, MIN_CHALLENGE_CACHE), MIN_CHALLENGE_CACHE);
}

// Downloads of a batch may finish in any order: if 78 is saved before 75, the maximum stays 78.
void LevelString::setMaxLevelCached(int k) {
    if (k < getMaxLevelCached()) return;
    Platform::Get().settings.SetInt(MAX_LEVEL_KEY, k);
    Platform::Get().settings.Save();
}

void LevelString::setMaxChallengeCached(int k) {
    if (k < getMaxChallengeCached()) return;
    Platform::Get().settings.SetInt(MAX_CHALLENGE_KEY, k);
    Platform::Get().settings.Save();
}

bool LevelString::saveLevelString(int k, const std::string& text) {
    if (!LevelJson::ReadFor(text, k)) return false;
    // The text is saved before the maximum is raised, so a stop between the two leaves no maximum
    // naming a level that was not stored.
    Platform::Get().settings.SetString(LevelKey(k), text);
    Platform::Get().settings.Save();
    setMaxLevelCached(k);
    return true;
}

bool LevelString::saveChallengeString(int k, const std::string& text) {
    if (!LevelJson::ReadFor(text, CHALLENGE_PLAYED_AT)) return false;
    Platform::Get().settings.SetString(ChallengeKey(k), text);
    Platform::Get().settings.Save();
    setMaxChallengeCached(k);
    return true;
}

std::string LevelString::generateUrl4Level(int k) {
    const std::string base = Platform::Get().configuration.Text(BASE_URL_KEY);
    // The base is joined on with no separator, so it must bring its own ending. The slashes of the
    // path are written as %2F, which keeps it a single segment. An empty base is passed back, and
    // requestLevelData then starts no download.
    return base.empty() ? base : fmt::format("{}ballsortdata%2Flevel%2FLevel{}.txt", base, k);
}

std::string LevelString::generateUrl4Challenge(int k) {
    const std::string base = Platform::Get().configuration.Text(BASE_URL_KEY);
    return base.empty() ? base : fmt::format("{}ballsortdata%2Fchallenge%2FLevelc{}.txt", base, k);
}

}  // namespace vx
