#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// Receives every formatted log line (without a trailing newline).
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

// Formats a line printf-style and hands it to the sink.
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Replaces the sink (tests capture lines); an empty function restores the default.
void setLogSink(LogSink sink);
// Restores the default sink, which writes "[level] line" to stderr.
void resetLogSink();
// Name of a level as printed by the default sink ("debug", "info", "warn", "error").
const char* logLevelName(LogLevel level);

} // namespace engine
