#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx {

/// A real HTTP server on a free port of this machine. A path that it was given no reply for is not found.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Further header lines, each ending in "\r\n".
        std::string headers;
        double delaySeconds = 0;
        /// Sends the body alone, without status line or headers.
        bool isRaw = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path that starts with "/".
    std::string Url(const std::string& path = "/") const;
    void Serve(const std::string& path, Reply reply);
    /// The paths asked for so far, exactly as they were sent.
    std::vector<std::string> Requests() const;

private:
    void Answer(int connection, std::stop_token stop);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _lock;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requests;
    std::jthread _acceptor;
};

}  // namespace vx
