#pragma once
#include "engine/base/Log.h"

// Readers log one line per broken input; at thousands of inputs a second that would only
// slow the fuzzer down, so the targets swallow log lines.
inline void silenceEngineLog() {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}
