#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log, written to standard error. Safe to call from any thread.
namespace vx::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Drops every later line, or stops dropping them.
void SetEnabled(bool enabled);

/// Sends the lines elsewhere; an empty sink restores standard error.
void Redirect(Sink sink);

/// The errors logged so far, dropped ones included.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// Runs `work` and logs an exception instead of passing it on. Returns whether it ran to its end.
template <class Work>
bool Catch(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
        return false;
    }
}

}  // namespace vx::Log
