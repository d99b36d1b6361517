/*
 * Starts a program with its input and output on one end of a socket pair and exchanges lines with
 * it over the other. `_unread` holds bytes received beyond the last returned line, and `_id` is
 * zero once the program has been reaped.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace vx {
namespace {

constexpr int LONGEST_SILENCE_MS = 10 * 60 * 1000;
constexpr int KILLED_STATUS = 128;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Path& folder) : _log(folder / "log.txt") {
    // A socket rather than pipes: writing to a dead program then raises no signal.
    int ends[2];
    // Close-on-exec keeps both ends out of other programs started later; the copies made by dup2
    // below stay open in this one.
    Expect(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "cannot make a socket");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Opened before the folder change, so a relative `folder` still resolves from the parent's
    // folder.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    const int error = posix_spawnp(&_id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, reading would never reach the end of the output.
    close(ends[1]);
    // A throwing constructor runs no destructor, so the socket is closed here.
    if (error != 0) close(ends[0]);
    Expect(error == 0, "cannot start {}: {}", command[0], std::strerror(error));
    _socket = ends[0];
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    if (_id != 0) waitpid(_id, nullptr, 0);
    close(_socket);
}

void ChildProcess::WriteLine(const std::string& line) {
    send(_socket, (line + '\n').c_str(), line.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::size_t end = 0;
    // One read may bring part of a line or several. A last line without a newline is not returned.
    while ((end = _unread.find('\n')) == std::string::npos) {
        pollfd input{_socket, POLLIN};
        Expect(poll(&input, 1, LONGEST_SILENCE_MS) > 0, "the program is stuck");
        char block[4096];
        const ssize_t count = read(_socket, block, sizeof block);
        if (count <= 0) return std::nullopt;
        _unread.append(block, count);
    }
    const std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (_id != 0) kill(_id, signal);
}

int ChildProcess::Finish() {
    Expect(_id != 0, "the program has already finished");
    // Closes only the sending side. The remaining output is then drained, so the program cannot
    // block on a full socket while being waited for.
    shutdown(_socket, SHUT_WR);
    while (ReadLine()) continue;
    int status = 0;
    // Clearing the id stops the destructor from signalling a process that no longer exists.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_STATUS + WTERMSIG(status);
}

}  // namespace vx
