/*
 * Sends each line, under one mutex, to the redirected sink or else to standard error through
 * spdlog. Errors are recorded before the enabled test, so dropped ones count too.
 */
#include "base/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "base/LastError.h"

namespace vx::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<int> errorCount = 0;
std::mutex sinkLock;
Sink redirection;
std::string lastError;

void WriteToStandardError(Level level, std::string_view line) {
    // Built on the first line written. Its sink has no lock of its own and relies on the one Write
    // holds.
    static spdlog::logger logger = [] {
        spdlog::logger made("vornix", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%l: %v");
        return made;
    }();
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(LEVELS[static_cast<int>(level)], line);
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call Redirect itself: it would deadlock.
    const std::scoped_lock lock(sinkLock);
    if (level == Level::Error) {
        ++errorCount;
        lastError = line;
    }
    if (!isEnabled) return;
    redirection ? redirection(level, line) : WriteToStandardError(level, line);
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void Redirect(Sink sink) {
    const std::scoped_lock lock(sinkLock);
    redirection = std::move(sink);
}

int ErrorCount() {
    return errorCount;
}

std::string LastError() {
    const std::scoped_lock lock(sinkLock);
    return lastError;
}

}  // namespace vx::Log
