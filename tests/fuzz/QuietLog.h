#pragma once
#include "engine/base/Log.h"
#include "engine/runtime/ResetAll.h"

// Readers log one line per broken input; at thousands of inputs a second that would only
// slow the fuzzer down, so the targets swallow log lines.
inline void silenceEngineLog() {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}

// Every input starts from the engine a fresh process would see, with the log still quiet.
inline void resetEngineQuietly() {
    engine::resetAll();
    silenceEngineLog();
}
