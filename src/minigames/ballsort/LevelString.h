#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace vx {

/// The texts of the levels and challenges: built in for the first ones, downloaded ahead of the player in batches of
/// five for the rest, and kept in the settings. Past the last level known, the numbers loop over a range of them.
class LevelString : public Component {
public:
    static constexpr int MIN_LEVEL_LOOP = 30;
    static constexpr int MIN_LEVEL_CACHE = 73;
    static constexpr int MIN_CHALLENGE_LOOP = 1;
    static constexpr int MIN_CHALLENGE_CACHE = 14;
    /// Prefetching starts once the player is this close to the last level known.
    static constexpr int LEVEL_MARGIN = 20;
    static constexpr int CHALLENGE_MARGIN = 5;
    static constexpr int BATCH = 5;
    /// A level text is a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t MOST_BYTES = std::size_t{16} * 1024;

    /// How long a download may take before it is given up.
    double timeoutSeconds = 10;

    void Describe(Fields& f) override;

    /// Never empty while the built-in texts are there: a level that is known but missing plays the built-in one that
    /// its number would loop to with the default maximum.
    std::string readLevelString(int k) const;
    std::string readChallengeString(int k) const;
    void checkRequestPreLevel(int current);
    void checkRequestPreChallenge(int current);
    void requestLevelData(int k);
    void requestChallengeData(int k);

    static int getMaxLevelCached();
    static int getMaxChallengeCached();
    static void setMaxLevelCached(int k);
    static void setMaxChallengeCached(int k);
    /// Keeps only a text that is a level the board can lay out.
    static bool saveLevelString(int k, const std::string& text);
    static bool saveChallengeString(int k, const std::string& text);
    /// Empty while no content host is configured.
    static std::string generateUrl4Level(int k);
    static std::string generateUrl4Challenge(int k);

    /// The number that level k is read as, with that maximum.
    static int LoopedLevel(int k, int max);
    static int LoopedChallenge(int k, int max);
    /// The id of a built-in text, which may not exist.
    static std::string BuiltInLevel(int n);
    static std::string BuiltInChallenge(int n);

private:
    /// One request, given up after `timeoutSeconds` or past `MOST_BYTES`.
    Task<HttpResponse> Fetch(std::string url);
    Routine getLevelFromNetwork(int k);
    Routine getChallengeFromNetwork(int k);
};

}  // namespace vx
