#pragma once

#include <fstream>

#include "base/Files.h"
#include "base/Json.h"

namespace vx {

/// A file with one {"service", "name", "params"} a line. When it is full it becomes NAME.old and a new one is begun.
class EventLog {
public:
    static constexpr std::uintmax_t SIZE_LIMIT = std::uintmax_t{4} << 20;

    explicit EventLog(Path file, std::uintmax_t sizeLimit = SIZE_LIMIT)
        : _file(std::move(file)), _sizeLimit(sizeLimit) {}

    /// The line is in the file when this returns. One that cannot be written is lost, with a warning.
    void Append(std::string_view service, std::string_view name, Json::Members params = {});

private:
    void Open();

    Path _file;
    std::uintmax_t _sizeLimit;
    std::uintmax_t _size = 0;
    std::ofstream _stream;
    bool _hasWarned = false;
};

}  // namespace vx
