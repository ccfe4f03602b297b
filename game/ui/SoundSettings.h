#pragma once

namespace Kelvaran::Core {

// Whether music (with ambience) and effects may play at all.
struct SoundSettings {
    bool MusicOn = true;
    bool SfxOn = true;
};

}  // namespace Kelvaran::Core
