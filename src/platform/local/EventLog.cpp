/*
 * Appends events as JSON to a file that is opened at the first one and again after a failure, and
 * moves it aside before a line would pass the limit.
 */
#include "platform/local/EventLog.h"

#include <utility>

#include "base/Log.h"

namespace vx {

void EventLog::Append(std::string_view service, std::string_view name, Json::Members params) {
    const Json event = Json::Members{{"service", service}, {"name", name}, {"params", std::move(params)}};
    const std::string line = event.Dump() + '\n';
    if (!_stream.is_open() || !_stream) Open();
    // A line may fill the file exactly: with 90 of 100 bytes used, 10 more fit and 11 begin a new
    // file.
    if (_size + line.size() > _sizeLimit) {
        std::error_code error;
        std::filesystem::rename(_file, Path(_file) += ".old", error);
        // A file that cannot be renamed is deleted, so that it does not keep growing.
        if (error) std::filesystem::remove(_file, error);
        Open();
    }
    _size += line.size();
    _stream << line << std::flush;
    // Only the first failure is logged.
    if (!_stream && !std::exchange(_hasWarned, true)) Log::Warning("cannot write to {}", _file.string());
}

void EventLog::Open() {
    _stream = std::ofstream(_file, std::ios::app | std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
}

}  // namespace vx
