#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace enginetest {

// Collects log lines for the duration of a scope instead of printing them.
class LogCapture {
  public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::resetLogSink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace enginetest
