#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct HttpRequest {
    /// An http or https address, sent as it is written.
    std::string url;
    double timeoutSeconds = 15;
    /// A longer body fails the request.
    std::size_t sizeLimit = std::size_t{1} << 20;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Why no whole answer arrived; empty when one did.
    std::string error;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccess() const { return !IsNetworkError() && status / 100 == 2; }
};

/// Fetches texts without blocking. Use it from the main thread.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    /// Abandons the requests under way without calling back.
    ~Http();

    /// Calls back exactly once, at the start of a later frame.
    void Get(const HttpRequest& request, Callback done);
    /// While this is false, new requests fail without being sent.
    void SetConnected(bool isConnected) { _isConnected = isConnected; }

    /// Whether a request has yet to call back.
    bool IsBusy() const { return !_transfers.empty(); }
    /// Blocks until every request has its answer, or for that long at most.
    void Wait(double seconds);
    /// Calls back the requests that have their answer, oldest first.
    void Update();

private:
    struct Transfer;
    struct Session;

    bool Advance();

    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    bool _isConnected = true;
};

}  // namespace vx
