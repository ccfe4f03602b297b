/*
 * Holds the app's settings and requests as one process-wide state behind one mutex. Each accessor
 * takes the lock for its own read or write and returns a copy, so callers on different threads
 * never share a reference into the state. Requests such as Quit and OpenURL are only recorded
 * here, for other code to read.
 */
#include "engine/core/Application.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct AppState {
    std::string culture = "en-US";
    SystemLanguage systemLanguage = SystemLanguage::English;
    int32_t targetFrameRate = -1;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

// A function-local static is built on first use, and the language makes that thread-safe, so calls
// during static initialization work too.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// The reference is unguarded: hold the lock from Mutex() for as long as it is used.
AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

std::string_view Application::Version() { return KELVARAN_VERSION; }

std::string Application::Culture() {
    std::lock_guard lock(Mutex());
    return State().culture;
}

void Application::SetCulture(std::string culture) {
    std::lock_guard lock(Mutex());
    State().culture = std::move(culture);
}

std::string Application::Region() {
    // Culture() takes the lock itself, and std::mutex cannot be locked twice by one thread, so no
    // lock is held here. For "ko-KR" the dash is at 2 and the result is "KR".
    std::string culture = Culture();
    size_t dash = culture.find('-');
    if (dash == std::string::npos) return {};
    size_t end = culture.find('-', dash + 1);
    return culture.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

SystemLanguage Application::GetSystemLanguage() {
    std::lock_guard lock(Mutex());
    return State().systemLanguage;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    std::lock_guard lock(Mutex());
    State().systemLanguage = language;
}

int32_t Application::TargetFrameRate() {
    std::lock_guard lock(Mutex());
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int32_t framesPerSecond) {
    std::lock_guard lock(Mutex());
    State().targetFrameRate = framesPerSecond;
}

bool Application::KeepScreenAwake() {
    std::lock_guard lock(Mutex());
    return State().keepScreenAwake;
}

void Application::SetKeepScreenAwake(bool keepAwake) {
    std::lock_guard lock(Mutex());
    State().keepScreenAwake = keepAwake;
}

void Application::Quit() {
    std::lock_guard lock(Mutex());
    // Stays set until Reset; asking twice changes nothing.
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    std::lock_guard lock(Mutex());
    return State().quitRequested;
}

void Application::OpenURL(std::string_view url) {
    {
        // The inner block frees the lock before logging, so the logger never runs under it.
        std::lock_guard lock(Mutex());
        State().openedUrls.emplace_back(url);
    }
    Log::Info(fmt::format("Application: open link {}", url));
}

std::vector<std::string> Application::OpenedUrls() {
    std::lock_guard lock(Mutex());
    return State().openedUrls;
}

void Application::Reset() {
    std::lock_guard lock(Mutex());
    // Replaces everything at once, the quit request and the recorded links included.
    State() = AppState{};
}

}  // namespace Engine
