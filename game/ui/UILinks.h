#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Kelvaran::Core {

// What the UI layer's widgets ask of the game above them, shared by every widget of a kind. The scene
// builder sets them before it builds the widgets, which read them while being built; an empty link
// answers as noted per link.
struct UILinks {
    // The sprite of an icon, for the badges and buttons that change their picture; none when the asset
    // registry has no such icon. Empty: none.
    std::function<std::optional<std::string>(const std::string& iconId)> iconSprite;  // KelvaranAssetManager.GetIconDic
    // The footer's gates. Empty: 0.
    std::function<int32_t()> basicTutorialCount;  // GuideTutorialManager.currentBasicTutorialIdx

    template <class F>
    void VisitLinks(F&& f) const {
        f("iconSprite", iconSprite);
        f("basicTutorialCount", basicTutorialCount);
    }

    static UILinks& Current();
};

}  // namespace Kelvaran::Core
