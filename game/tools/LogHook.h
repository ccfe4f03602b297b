#pragma once

#include <functional>
#include <string>

namespace Kelvaran::Core {

// Where the number and calendar helpers send their log lines. The game routes it to its own log
// once that exists; until then (and in tools) lines go to stderr.
class LogHook {
public:
    using Sink = std::function<void(const std::string&)>;

    // An empty sink restores the default (stderr).
    static void SetSink(Sink sink);
    static void Write(const std::string& line);
};

}  // namespace Kelvaran::Core
