#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// SDL's audio driver chosen for as long as it lives ("dummy" plays in real time to nowhere), and the
// one before it back afterwards.
class SoundDriver {
public:
    explicit SoundDriver(const char* driver) {
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) before_ = before;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~SoundDriver() {
        if (before_)
            setenv("SDL_AUDIODRIVER", before_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;

private:
    std::optional<std::string> before_;
};
