#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;  // already redacted
};

// The engine's log sink. Every line is redacted before anyone sees it: secret values registered with
// AddSecret (the stored sign-in tokens) and the values of token-named fields ("access_token": "...",
// pushToken=...) become "***". Lines go to stdout (unless switched off) and to every hook.
// Safe to call from any thread; hooks run on the calling thread, outside the lock.
class Log {
public:
    using Hook = std::function<void(const LogLine&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();

    // A value that must never reach the log. Values shorter than kMinSecretLength are ignored, so a
    // placeholder such as "0" cannot blank out every digit of every line.
    static constexpr size_t kMinSecretLength = 4;
    static void AddSecret(std::string_view value);
    static void ClearSecrets();

    // The text as it would be written.
    static std::string Redact(std::string_view message);
};

// Collects the lines written while it lives (tests and the headless run read them back).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t CountContaining(std::string_view fragment) const;
    void Clear();

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    int _hookId = 0;
};

}  // namespace Engine
