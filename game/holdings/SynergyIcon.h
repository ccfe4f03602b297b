#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/common/SynergyAttribute.h"

namespace Kelvaran::Core {

// The icon of one element or class with its tinted frame: the object's own image shows the
// icon, a frame laid over its rim takes the frame colour.
class SynergyIcon : public Engine::Component {
public:
    SynergyAttribute attribute = SynergyAttribute::All;
    std::string iconName;
    Engine::Color frameColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Image> frameImage;

    // "SynergyIcons_" followed by the attribute's number.
    static std::string GetSynergyIconName(SynergyAttribute attr);
    void SetSynergyIcon(SynergyAttribute attr);
    void SetSynergyFrameColor(Engine::Color color);
    void OnCreate() override;

    // The scene's synergy detail popup (heroes), shared by every icon; set by the scene's screen links.
    struct Links {
        // SynergyDetailPopup.SetPopup, then OpenPopup.
        std::function<void(SynergyAttribute attr, bool dimmingOn)> openDetailPopup;
        std::function<void()> closeDetailPopup;  // SynergyDetailPopup.ClosePopup

        template <class F>
        void VisitLinks(F&& f) const {
            f("openDetailPopup", openDetailPopup);
            f("closeDetailPopup", closeDetailPopup);
        }
    };
    static inline Links links;
    // The detail of the icon's attribute, opened; dimmingOn shows its backdrop.
    void OpenDetailPopup(bool dimmingOn);
    void CloseDetailPopup();
    // The boss's element icons: how that element's damage is resisted.
    void OnClickResistElementalDamage();
};

}  // namespace Kelvaran::Core
