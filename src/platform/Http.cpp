/*
 * Runs GET requests on one libcurl multi handle, driven from the caller's thread. Get creates a
 * Transfer and starts it, Advance moves bytes and marks transfers done, and Update hands finished
 * ones to their callbacks. Failures take the same path through Abort, so a callback never runs
 * inside Get.
 */
#include "platform/Http.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

#include "base/Error.h"
#include "base/Log.h"

namespace vx {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;

}  // namespace

struct Http::Session {
    Session() { Expect(multi != nullptr, "cannot start the HTTP client"); }
    ~Session() { curl_multi_cleanup(multi); }

    CURLM* multi = curl_multi_init();
};

struct Http::Transfer {
    ~Transfer() {
        // An offline request never started, so both handles are null; curl_easy_cleanup accepts
        // null. Started transfers must leave the multi handle before it is cleaned up, which holds
        // because _transfers is declared after _session and so destroyed first.
        if (multi) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Start(const HttpRequest& request, CURLM* session) {
        multi = session;
        easy = curl_easy_init();
        sizeLimit = request.sizeLimit;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // A request that began with https may not be redirected down to http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // At least 1 ms, because libcurl takes 0 as no timeout: 0.0004 seconds would otherwise
        // truncate to 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Abort("cannot start the request");
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Checked before appending, so the body never exceeds the limit. The error code ends the
        // transfer with CURLE_WRITE_ERROR, which Finish turns into the size message.
        if (self.response.body.size() + count > self.sizeLimit) return CURL_WRITEFUNC_ERROR;
        self.response.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Abort(fmt::format("the answer is larger than {} bytes", sizeLimit));
        // An HTTP status such as 404 is still CURLE_OK here, so it arrives as a status and not as
        // an error.
        if (result != CURLE_OK) return Abort(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        isDone = true;
    }

    void Abort(std::string why) {
        // Replaces the whole response, so a failed request delivers no partial body.
        response = {.error = std::move(why)};
        isDone = true;
    }

    Callback done;
    HttpResponse response;
    std::size_t sizeLimit = 0;
    bool isDone = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
};

Http::Http() = default;
Http::~Http() = default;

void Http::Get(const HttpRequest& request, Callback done) {
    if (!_session) _session = std::make_unique<Session>();
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>());
    transfer.done = std::move(done);
    _isConnected ? transfer.Start(request, _session->multi) : transfer.Abort("the device is offline");
}

/// Moves what bytes it can without blocking. Returns whether a request still waits for its answer.
bool Http::Advance() {
    // Also keeps a null _session from being used, since the first Get creates it.
    if (!IsBusy()) return false;
    int running = 0, messagesLeft = 0;
    curl_multi_perform(_session->multi, &running);
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &messagesLeft)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
    return running > 0;
}

void Http::Wait(double seconds) {
    using Steady = std::chrono::steady_clock;
    const auto limit = Steady::now() + std::chrono::duration<double>(seconds);
    while (Advance() && Steady::now() < limit) {
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning with 0. Callbacks are
        // left to Update.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - Steady::now());
        curl_multi_poll(_session->multi, nullptr, 0, std::max(0, static_cast<int>(left.count())), nullptr);
    }
}

void Http::Update() {
    Advance();
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers) {
        // Finished transfers leave the list before any callback runs, because a callback may call
        // Get and grow _transfers during the loop. Such a new request waits for a later Update,
        // even if it failed at once.
        if (transfer->isDone) finished.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : finished) Log::Catch("HTTP answer", [&] { transfer->done(transfer->response); });
}

}  // namespace vx
