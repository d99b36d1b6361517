#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"

namespace vx {

/// Another program, talked to line by line. It is killed if it is still running when this goes out of scope.
class ChildProcess {
public:
    /// Runs it in `folder` and appends its standard error to log.txt there.
    ChildProcess(const std::vector<std::string>& command, const Path& folder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// Nothing once its output has ended. Throws when it stays silent for so long that it must be stuck.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;
    /// Ends its input and waits. Gives the exit status, or 128 plus the signal that killed it.
    int Finish();
    std::string ReadLog() const { return ReadFile(_log); }

private:
    Path _log;
    int _id = 0;
    int _socket = -1;
    std::string _unread;
};

}  // namespace vx
