/*
 * Routes log lines through one process-wide sink, a function-local static built on first use, so
 * logging works even during static initialization.
 */
#include "game/tools/LogHook.h"

#include <cstdio>
#include <utility>

namespace Kelvaran::Core {

namespace {

LogHook::Sink& CurrentSink() {
    static LogHook::Sink sink;
    return sink;
}

}  // namespace

void LogHook::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void LogHook::Write(const std::string& line) {
    if (const Sink& sink = CurrentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace Kelvaran::Core
