#include <chrono>
#include <limits>

#include "minigames/ballsort/LevelJson.h"
#include "minigames/ballsort/LevelString.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

constexpr const char* LEVEL =
    R"({"levelIndex":74,"colorCount":2,"cotCount":4,"cots":[{"hoops":[0,1,0,1]},{"hoops":[1,0,1,0]}]})";

class BallSortLevelsTest : public EngineTest {
protected:
    BallSortLevelsTest() {
        platform->configuration.Set("levelsBaseUrl", server.Url("/"));
        levels = &Spawn(R"({"LevelString": {"timeoutSeconds": 1}})").Require<LevelString>();
    }

    static std::string LevelPath(int k) { return "/ballsortdata%2Flevel%2FLevel" + std::to_string(k) + ".txt"; }
    static std::string ChallengePath(int k) {
        return "/ballsortdata%2Fchallenge%2FLevelc" + std::to_string(k) + ".txt";
    }

    /// Steps until the server has been asked that often and every answer is in, and gives the longest frame.
    double Settle(std::size_t requests) {
        using Clock = std::chrono::steady_clock;
        double longest = 0;
        const auto limit = Clock::now() + std::chrono::seconds(10);
        for (int frame = 0; Clock::now() < limit; ++frame) {
            const auto start = Clock::now();
            Step();
            // The scripted platform gives a new request one prompt wait in the first frame, then only the frame's.
            if (frame > 0) longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            if (frame > 2 && server.Requests().size() >= requests && !platform->http.IsBusy()) break;
        }
        Step(2);
        return longest;
    }

    LoopbackServer server;
    LevelString* levels = nullptr;
};

TEST(BallSortLoopTest, PastTheLastLevelTheNumbersLoop) {
    const struct {
        int k, max, read;
    } levels[] = {{73, 73, 73}, {74, 73, 31}, {80, 73, 37}, {115, 73, 72}, {116, 73, 30}, {117, 73, 31}, {90, 78, 42}};
    for (const auto& [k, max, read] : levels) EXPECT_EQ(LevelString::LoopedLevel(k, max), read) << k;
    EXPECT_EQ(LevelString::LoopedChallenge(15, 14), 2);
    EXPECT_EQ(LevelString::LoopedChallenge(14, 14), 14);
    EXPECT_EQ(LevelString::LoopedChallenge(27, 14), 1);
}

TEST_F(BallSortLevelsTest, EveryShippedLevelIsBuiltIn) {
    for (int k = 1; k <= LevelString::MIN_LEVEL_CACHE; ++k) {
        EXPECT_TRUE(LevelJson::ReadFor(levels->readLevelString(k), k)) << k;
    }
    // Challenge k is played from level 5 * k.
    for (int k = 1; k <= LevelString::MIN_CHALLENGE_CACHE; ++k) {
        EXPECT_TRUE(LevelJson::ReadFor(levels->readChallengeString(k), 5 * k)) << k;
    }
}

TEST_F(BallSortLevelsTest, APrefetchStartsFiveDownloadsOnlyNearTheLastLevelKnown) {
    levels->checkRequestPreLevel(52);
    Settle(0);
    EXPECT_TRUE(server.Requests().empty());

    levels->checkRequestPreLevel(53);
    Settle(5);
    EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre(LevelPath(74), LevelPath(75), LevelPath(76),
                                                                 LevelPath(77), LevelPath(78)));
}

TEST_F(BallSortLevelsTest, PastTheMaximumTheBatchFollowsThePlayer) {
    levels->checkRequestPreLevel(80);
    Settle(5);
    EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre(LevelPath(81), LevelPath(82), LevelPath(83),
                                                                 LevelPath(84), LevelPath(85)));
    levels->checkRequestPreChallenge(9);
    Settle(10);
    EXPECT_THAT(server.Requests(), testing::Contains(ChallengePath(15)));
    EXPECT_THAT(server.Requests(), testing::Contains(ChallengePath(19)));
}

TEST_F(BallSortLevelsTest, OnlyALevelIsKeptAndAFailedOneInABatchPlaysItsLoopedBuiltInLevel) {
    const std::string big(LevelString::MOST_BYTES + 100, ' ');
    server.Serve(LevelPath(74), {.body = "<html>404</html>", .status = 404});
    server.Serve(LevelPath(75), {.body = LEVEL});
    server.Serve(LevelPath(76), {.body = R"([{"cotCount":2}])"});
    server.Serve(LevelPath(77), {.body = std::string("{") + big});
    server.Serve(LevelPath(78), {.body = LEVEL, .delaySeconds = 3});
    server.Serve(LevelPath(79),
                 {.body = "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{\"cotCount\":", .isRaw = true});
    server.Serve(LevelPath(80), {.body = R"({"cotCount":2,"cots":[{"hoops":[0,1)"});
    // Whole as a text, but its colours fill no whole tubes, so it could never be sorted.
    server.Serve(LevelPath(81), {.body = R"({"cotCount":3,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0]}]})"});
    for (int k = 74; k <= 81; ++k) levels->requestLevelData(k);
    const double longest = Settle(8);
    // The frames go on while one answer is held back past the time-out.
    EXPECT_LT(longest, 0.25);

    EXPECT_EQ(platform->settings.GetString("level_data_75"), LEVEL);
    EXPECT_EQ(LevelString::getMaxLevelCached(), 75);
    for (int k : {74, 76, 77, 78, 79, 80, 81}) {
        EXPECT_FALSE(platform->settings.HasKey("level_data_" + std::to_string(k))) << k;
    }
    EXPECT_EQ(levels->readLevelString(75), LEVEL);
    // Level 74 is known to exist but never came: the built-in level that 74 loops to with the default maximum.
    EXPECT_EQ(levels->readLevelString(74), levels->readLevelString(31));
    EXPECT_FALSE(levels->readLevelString(74).empty());
}

TEST_F(BallSortLevelsTest, AStoredTextThatIsNoLevelIsNotPlayedAndNothingIsAskedWithoutAnAddress) {
    LevelString::setMaxLevelCached(90);
    EXPECT_EQ(LevelString::getMaxLevelCached(), 90);
    LevelString::setMaxLevelCached(80);
    EXPECT_EQ(LevelString::getMaxLevelCached(), 90);
    platform->settings.SetString("level_data_85", "{broken");
    EXPECT_EQ(levels->readLevelString(85), levels->readLevelString(LevelString::LoopedLevel(85, 73)));
    // Challenges likewise: one known but never kept plays the built-in one it loops to.
    LevelString::setMaxChallengeCached(20);
    EXPECT_EQ(levels->readChallengeString(16), levels->readChallengeString(LevelString::LoopedChallenge(16, 14)));
    EXPECT_FALSE(levels->readChallengeString(16).empty());

    platform->configuration.Set("levelsBaseUrl", "");
    levels->checkRequestPreLevel(89);
    Settle(0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(BallSortLevelsTest, AMaximumBelowItsDefaultInADamagedStoreCountsAsTheDefault) {
    // A maximum at the start of the loop or below it would leave the loop no levels to go round.
    for (const int stored : {30, 1, 0, -5, std::numeric_limits<int>::min()}) {
        platform->settings.SetInt("max_level_cache", stored);
        platform->settings.SetInt("max_challenge_cache", std::min(stored, LevelString::MIN_CHALLENGE_LOOP));
        EXPECT_EQ(LevelString::getMaxLevelCached(), LevelString::MIN_LEVEL_CACHE) << stored;
        EXPECT_EQ(LevelString::getMaxChallengeCached(), LevelString::MIN_CHALLENGE_CACHE) << stored;
        EXPECT_EQ(levels->readLevelString(74), levels->readLevelString(31)) << stored;
        EXPECT_EQ(levels->readChallengeString(15), levels->readChallengeString(2)) << stored;
    }
}

}  // namespace
}  // namespace vx
