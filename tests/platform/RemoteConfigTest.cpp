/*
 * Fetches remote configuration from a loopback server and checks which answers replace the active
 * values and which only leave an error behind. Fetch sets the address, starts the request and
 * steps frames until the callback has run. The values live in the shared RemoteConfig, so each
 * fetch in a test starts from what the one before it left.
 */
#include "platform/services/RemoteConfig.h"
#include "platform/services/Services.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

class RemoteConfigTest : public EngineTest {
protected:
    FetchCompletion Fetch(const std::string& url) {
        platform->configuration.Set("remoteConfigUrl", url);
        std::vector<FetchCompletion> answers;
        Config().FetchAndActivate([&](FetchCompletion answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty());
        while (answers.empty()) Step();
        // One more frame, in which a second answer to the same fetch would show up.
        Step();
        EXPECT_EQ(answers.size(), 1u);
        return answers[0];
    }

    static RemoteConfig& Config() { return Services::Get().GetRemoteConfig(); }

    LoopbackServer server;
};

TEST_F(RemoteConfigTest, OnlyAWholeObjectReplacesTheShippedValues) {
    EXPECT_EQ(Fetch(""), FetchCompletion::Completed);
    EXPECT_EQ(Config().Number("time_Show_UpgradeAdsBtn"), 30);

    server.Serve("/slow", {.body = R"({"on": true, "seconds": "45", "list": "a,b"})", .delaySeconds = 0.3});
    EXPECT_EQ(Fetch(server.Url("/slow")), FetchCompletion::Completed);

    server.Serve("/html", {.body = "<html>"});
    server.Serve("/array", {.body = "[1]"});
    server.Serve("/raw", {.body = "rubbish", .isRaw = true});
    // The body is a whole object, but the status 500 is enough to reject it.
    server.Serve("/broken", {.body = "{}", .status = 500});
    const std::string down = LoopbackServer().Url();
    for (const auto& url :
         {server.Url("/html"), server.Url("/array"), server.Url("/raw"), server.Url("/broken"), down}) {
        EXPECT_EQ(Fetch(url), FetchCompletion::Failed) << url;
        EXPECT_EQ(Config().LastFetch().status, FetchStatus::Error) << url;
    }
    // These values came with the first served answer and must outlast the five failures.
    EXPECT_TRUE(Config().Flag("on"));
    // Sent as the string "45" and still readable as a number.
    EXPECT_EQ(Config().Number("seconds"), 45);
    EXPECT_EQ(Config().Text("list"), "a,b");
    // A fetched object replaces the whole set and is not merged into it: the key is not in it, so
    // the shipped 30 gives way to 0.
    EXPECT_EQ(Config().Number("time_Show_UpgradeAdsBtn"), 0);
}

TEST_F(RemoteConfigTest, AThrottledClientStopsAsking) {
    server.Serve("/", {.status = 429});
    EXPECT_EQ(Fetch(server.Url()), FetchCompletion::Failed);
    EXPECT_EQ(Fetch(server.Url()), FetchCompletion::Failed);
    EXPECT_EQ(Config().LastFetch().status, FetchStatus::Throttled);
    // The second fetch failed without reaching the server, because the 429 had already throttled
    // the client.
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace vx
