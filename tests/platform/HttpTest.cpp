/*
 * Runs the engine's HTTP client against a loopback server that gives prepared answers and records
 * the paths it was asked for. Fetch starts a request, steps frames until the client is idle and
 * hands back the one answer, which the tests sort into success, HTTP error or network error.
 */
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(const HttpRequest& request) {
        std::vector<HttpResponse> answers;
        // The callback writes to a local vector, so Fetch must not return before the client is
        // idle.
        platform->http.Get(request, [&](const HttpResponse& response) { answers.push_back(response); });
        // Get must not answer from within the call, not even for a request that fails at once;
        // callers may count on the callback coming later.
        EXPECT_TRUE(answers.empty());
        while (platform->http.IsBusy()) Step();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FollowsRedirectsAndLeavesThePathEncoded) {
    // %2F is an encoded slash. If the client decoded it, the server would be asked for
    // /level/1.txt, and the list of requests at the end would show it.
    server.Serve("/old", {.status = 302, .headers = "Location: /level%2F1.txt\r\n"});
    server.Serve("/level%2F1.txt", {.body = "{}"});
    const HttpResponse found = Fetch({server.Url("/old")});
    EXPECT_TRUE(found.IsSuccess());
    EXPECT_EQ(found.body, "{}");

    // Nothing is served under this path, yet the server still replies, so it counts as an HTTP
    // error and not as a network error.
    const HttpResponse missing = Fetch({server.Url("/level%2F2.txt")});
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError() && !missing.IsSuccess());
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/old", "/level%2F1.txt", "/level%2F2.txt"));
}

TEST_F(HttpTest, AnythingButAWholeAnswerInTimeIsANetworkError) {
    server.Serve("/slow", {.delaySeconds = 60});
    // One byte more than the sizeLimit of 1000 that its request sets.
    server.Serve("/large", {.body = std::string(1001, 'x')});
    // The header promises 9 bytes and only one follows, so the body is cut short.
    server.Serve("/cut", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{", .isRaw = true});
    server.Serve("/rubbish", {.body = "rubbish", .isRaw = true});
    server.Serve("/loop", {.status = 302, .headers = "Location: /loop\r\n"});
    server.Serve("/file", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
    // The LoopbackServer temporary in this list is gone once the array is built, which leaves an
    // address with no server behind it.
    const HttpRequest requests[] = {{.url = server.Url("/slow"), .timeoutSeconds = 0.05},
                                    {.url = server.Url("/large"), .sizeLimit = 1000},
                                    {server.Url("/cut")},
                                    {server.Url("/rubbish")},
                                    {server.Url("/loop")},
                                    {server.Url("/file")},
                                    {LoopbackServer().Url()},
                                    {"file:///etc/passwd"},
                                    {""}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError() && response.body.empty()) << request.url;
    }
}

TEST_F(HttpTest, NothingIsSentWhileOfflineAndNothingAnswersAfterTheEnd) {
    platform->SetOnline(false);
    EXPECT_TRUE(Fetch({server.Url()}).IsNetworkError());
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    server.Serve("/", {.delaySeconds = 60});
    // A client of the test's own, so that it is destroyed at the end of the test with its request
    // still open. The callback fails the test if it runs at any point, the destructor included.
    Http http;
    http.Get({server.Url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    http.Wait(0.02);
    http.Update();
    // Shows that the request was still pending, without which the silence of the callback would
    // prove nothing.
    EXPECT_TRUE(http.IsBusy());
}

}  // namespace
}  // namespace vx
