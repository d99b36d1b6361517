/*
 * Answers HTTP requests on the loopback interface with replies that a test sets beforehand. One
 * thread accepts connections and gives each its own thread, which reads the path, notes it, looks
 * up the reply, waits out its delay and sends it. The lock guards the replies and the noted paths,
 * which those threads share with the test.
 */
#include "support/LoopbackServer.h"

#include <atomic>
#include <condition_variable>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Error.h"

namespace vx {
namespace {

std::string ReadPath(int connection) {
    // A read that gets nothing for a second fails and ends the loop below, so a silent client
    // cannot hold its thread for good.
    const timeval patience{.tv_sec = 1};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    for (char letter; !head.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) head += letter;
    // In "GET /a HTTP/1.1" the path starts at 4 and is 2 long. With no request at all, find gives
    // npos, npos + 1 wraps to 0 and the path is empty.
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

std::string BytesOf(const LoopbackServer::Reply& reply) {
    if (reply.isRaw) return reply.body;
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", reply.status,
                       reply.body.size(), reply.headers, reply.body);
}

}  // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Expect(bind(_listener, general, size) == 0 && listen(_listener, SOMAXCONN) == 0, "cannot listen on loopback");
    getsockname(_listener, general, &size);
    _port = ntohs(address.sin_port);
    _acceptor = std::jthread([this] {
        struct Answering {
            std::shared_ptr<std::atomic_bool> isDone;
            std::jthread thread;
        };
        std::vector<Answering> answers;
        for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            // A long run asks thousands of times, and every thread kept holds its stack.
            std::erase_if(answers, [](const Answering& answering) { return answering.isDone->load(); });
            auto isDone = std::make_shared<std::atomic_bool>(false);
            answers.push_back({isDone, std::jthread([=, this](std::stop_token stop) {
                                   Answer(connection, stop);
                                   *isDone = true;
                               })});
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the blocked accept4, whose failure ends the loop; the list of answers then goes, which
    // stops and joins their threads. The listener is closed only after that, as the acceptor uses
    // it until then.
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_lock);
    _replies[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_lock);
    return _requests;
}

void LoopbackServer::Answer(int connection, std::stop_token stop) {
    const std::string path = ReadPath(connection);
    std::unique_lock lock(_lock);
    _requests.push_back(path);
    const Reply reply = _replies.contains(path) ? _replies.at(path) : Reply{.body = "Not found", .status = 404};
    const std::chrono::duration<double> delay(reply.delaySeconds);
    // Nothing notifies this: the wait ends after the delay or on a stop, and it releases the lock
    // meanwhile so that other requests go on.
    std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
    lock.unlock();

    const std::string bytes = BytesOf(reply);
    // Without MSG_NOSIGNAL, a client that has hung up would end the test process by SIGPIPE.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace vx
