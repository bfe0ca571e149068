/*
 * Formats a message into one string and passes it to the installed sink, or to stderr when the
 * sink is empty. The sink lives in a single function-local slot that logging, setting and
 * resetting share.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& currentSink() {
    // Never destroyed: destructors running at exit may still log.
    static LogSink* sink = new LogSink();
    return *sink;
}
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void log(LogLevel level, const char* format, ...) {
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the real pass still has
    // args intact.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    // An empty result or a formatting error leaves line empty, yet it still reaches the sink.
    if (length > 0) {
        // One extra byte for the terminator vsnprintf writes.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);

    if (const LogSink& sink = currentSink()) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.c_str());
    }
}

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void resetLogSink() {
    currentSink() = nullptr;
}

} // namespace engine
