/*
 * Turns messages into redacted lines and passes them to stdout and to the hooks. Write does the
 * redaction and copies the hooks and the console flag under one mutex, then releases it before any
 * output. Redaction runs in two passes: registered secrets are replaced wherever they occur, then
 * the values of fields whose name contains "token". LogCapture is built on the hooks and stores
 * its lines in a buffer with a mutex of its own.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {

namespace {

// The mutex guards all the other fields. Hook ids count up from 1 and are not reused after a
// removal.
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Hook>> hooks;
    // Kept sorted by length, longest first; RedactLocked relies on that order.
    std::vector<std::string> secrets;
    bool console = true;
    int nextHookId = 1;
};

// Never destroyed: lines may be written from static destructors.
LogState& State() {
    static auto* state = new LogState();
    return *state;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Looks for the word anywhere in the name, ignoring ASCII case, so "pushToken" and "ACCESS_TOKEN"
// both match. Only the name's characters are lowered, so the word itself has to stay in lower
// case.
bool NamesToken(std::string_view name) {
    static constexpr std::string_view word = "token";
    if (name.size() < word.size()) return false;
    for (size_t i = 0; i + word.size() <= name.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < word.size() && match; ++k) {
            char c = name[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            match = c == word[k];
        }
        if (match) return true;
    }
    return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The content of a value that starts at `pos`.
// Quoted values ("..." or \"...\" inside an escaped JSON text) keep their quotes.
struct ValueSpan {
    // Offsets into the searched text: the first character of the content and one past its last.
    // Equal offsets mean an empty value.
    size_t contentBegin;
    size_t contentEnd;
};

// Tries three forms in order: a plain quoted value, a value between escaped quotes, and a bare
// value. A quoted value with no closing quote extends to the end of the text, so a cut-off line is
// still redacted.
ValueSpan FindValue(std::string_view s, size_t pos) {
    if (pos < s.size() && s[pos] == '"') {
        size_t i = pos + 1;
        while (i < s.size() && s[i] != '"') i += (s[i] == '\\') ? 2 : 1;
        // Skipping an escaped pair can step one past the end when the text stops at a backslash,
        // hence the min.
        return {pos + 1, std::min(i, s.size())};
    }
    if (pos + 1 < s.size() && s[pos] == '\\' && s[pos + 1] == '"') {
        size_t end = s.find("\\\"", pos + 2);
        return {pos + 2, end == std::string_view::npos ? s.size() : end};
    }
    // A bare value runs up to the first separator: in "token=abc&x=1" it is "abc", and the rest of
    // the query string is kept.
    size_t i = pos;
    static constexpr std::string_view stops = ",}]&; \t\r\n\"";
    while (i < s.size() && stops.find(s[i]) == std::string_view::npos) ++i;
    return {pos, i};
}

// Replaces the values of token-named fields: quoted keys followed by ':' (JSON, also escaped JSON)
// and bare keys followed by '=' (forms and query strings).
std::string RedactTokenFields(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // A name is examined only from its first character; everything else is copied through
        // unchanged.
        if (!IsNameChar(s[i]) || (i > 0 && IsNameChar(s[i - 1]))) {
            out += s[i++];
            continue;
        }
        size_t nameEnd = i;
        while (nameEnd < s.size() && IsNameChar(s[nameEnd])) ++nameEnd;
        std::string_view name = s.substr(i, nameEnd - i);
        // The name is written out before it is judged, so each early continue below only has to
        // let the loop resume right behind it.
        out.append(name);
        i = nameEnd;
        if (!NamesToken(name)) continue;

        // Quotes around the name decide which separator is expected. A closing quote, plain or
        // escaped, counts only if a quote stands directly before the name.
        size_t nameBegin = nameEnd - name.size();
        bool quotedBefore = nameBegin > 0 && s[nameBegin - 1] == '"';
        bool quoted = false;
        size_t k = nameEnd;
        if (quotedBefore && k < s.size() && s[k] == '"') {
            quoted = true;
            k += 1;
        } else if (quotedBefore && k + 1 < s.size() && s[k] == '\\' && s[k + 1] == '"') {
            quoted = true;
            k += 2;
        }
        while (k < s.size() && IsBlank(s[k])) ++k;
        // A quoted name needs ':' and a bare one '='. Ordinary prose such as "token: expired"
        // therefore stays readable.
        if (k >= s.size() || s[k] != (quoted ? ':' : '=')) continue;
        ++k;
        while (k < s.size() && IsBlank(s[k])) ++k;
        ValueSpan value = FindValue(s, k);
        // An empty value has nothing to hide. Since i still points behind the name, the separator
        // and quotes are copied by the main loop.
        if (value.contentEnd == value.contentBegin) continue;
        // Copies the separator, blanks and opening quote, then resumes at the end of the content,
        // so the closing quote survives: "access_token": "abc" becomes "access_token": "***".
        out.append(s.substr(nameEnd, value.contentBegin - nameEnd));
        out.append("***");
        i = value.contentEnd;
    }
    return out;
}

// The caller must hold the state's mutex, because the list of secrets is read here. Neither this
// nor its helpers may log, as Write would lock the same mutex again.
std::string RedactLocked(LogState& state, std::string_view message) {
    std::string text(message);
    for (const std::string& secret : state.secrets) {
        size_t at = 0;
        while ((at = text.find(secret, at)) != std::string::npos) {
            text.replace(at, secret.size(), "***");
            // Continues behind the three asterisks, so the replacement itself is not searched
            // again.
            at += 3;
        }
    }
    return RedactTokenFields(text);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    LogLine line;
    line.level = level;
    // The hooks are copied so they can run after the lock is released. A hook may then log, add or
    // remove hooks without deadlocking, but one removed during a write can still receive that
    // line.
    std::vector<Hook> hooks;
    bool console;
    {
        std::lock_guard lock(state.mutex);
        line.text = RedactLocked(state, message);
        hooks.reserve(state.hooks.size());
        for (auto& entry : state.hooks) hooks.push_back(entry.second);
        console = state.console;
    }
    if (console) {
        const char* prefix = level == LogLevel::Error ? "ERROR: " : level == LogLevel::Warning ? "WARNING: " : "";
        std::fprintf(stdout, "%s%s\n", prefix, line.text.c_str());
        std::fflush(stdout);
    }
    for (auto& hook : hooks) hook(line);
}

int Log::AddHook(Hook hook) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextHookId++;
    state.hooks.emplace_back(id, std::move(hook));
    return id;
}

// An unknown id removes nothing.
void Log::RemoveHook(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.hooks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

bool Log::IsConsoleEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.console;
}

void Log::AddSecret(std::string_view value) {
    if (value.size() < kMinSecretLength) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // A value that is already registered is not added twice.
    if (std::find(state.secrets.begin(), state.secrets.end(), value) != state.secrets.end()) return;
    state.secrets.emplace_back(value);
    // Longer secrets first, so a secret that contains another is replaced whole.
    std::sort(state.secrets.begin(), state.secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void Log::ClearSecrets() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.secrets.clear();
}

std::string Log::Redact(std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return RedactLocked(state, message);
}

// Held apart from the LogCapture object so that a hook call still running on another thread can
// keep the buffer alive.
struct LogCapture::Shared {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : _shared(std::make_shared<Shared>()) {
    // The hook holds only a weak reference. Once the capture is gone, a late call from a copied
    // hook fails to lock it and drops the line.
    std::weak_ptr<Shared> weak = _shared;
    _hookId = Log::AddHook([weak](const LogLine& line) {
        if (auto shared = weak.lock()) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(line);
        }
    });
}

LogCapture::~LogCapture() { Log::RemoveHook(_hookId); }

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

// Counts lines, not occurrences: a line that holds the fragment twice counts once. The search sees
// the redacted text.
size_t LogCapture::CountContaining(std::string_view fragment) const {
    std::lock_guard lock(_shared->mutex);
    return static_cast<size_t>(std::count_if(_shared->lines.begin(), _shared->lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_shared->mutex);
    _shared->lines.clear();
}

}  // namespace Engine
