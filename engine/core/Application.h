#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The device's language as the operating system reports it.
enum class SystemLanguage : int32_t {
    Unknown = 0,
    English,
    Korean,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Thai,
};

// Facts about the app and the device, and the few requests the game makes of the platform
// (frame rate, keeping the screen awake, quitting, opening a link). Headless these are plain state:
// tests and the program set the facts; the requests are recorded.
class Application {
public:
    // The app's version text, e.g. "1.0.0".
    static std::string_view Version();

    // The device culture's name, a language code and a region code ("en-US", "ko-KR"); "en-US" by default.
    static std::string Culture();
    static void SetCulture(std::string culture);
    // The region part of the culture ("KR" of "ko-KR"); empty when the culture has none.
    static std::string Region();

    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // Frames per second the game asks for; -1 until set (the platform's own rate).
    static int32_t TargetFrameRate();
    static void SetTargetFrameRate(int32_t framesPerSecond);

    static bool KeepScreenAwake();
    static void SetKeepScreenAwake(bool keepAwake);

    // The game asked to quit; the main loop ends at the end of the frame.
    static void Quit();
    static bool IsQuitRequested();

    // Opens a web or mail link: headless it is recorded and logged.
    static void OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();

    // Back to the start values (tests).
    static void Reset();
};

}  // namespace Engine
