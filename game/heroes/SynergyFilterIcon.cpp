/*
 * Turns taps on one filter button into requests to the roster. A tap never changes isSelected
 * itself: it asks the roster for the opposite state, and the button changes its state and frame
 * only when SetSelected is called.
 */
#include "game/heroes/SynergyFilterIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

// The roster is kept as a plain pointer, not owned, so it must outlive the button.
SynergyFilterIcon& SynergyFilterIcon::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                            CharacterSelectPopup& roster) {
    Engine::Button& button = Engine::UIFactory::MakeButton(parent, name, anchor, {80, 80}, {}, "", {});
    SynergyFilterIcon& filter = button.gameObject().AddComponent<SynergyFilterIcon>();
    filter.synergyIcon = &button.gameObject().AddComponent<SynergyIcon>();
    filter.roster = &roster;
    button.onClick.AddListener([&filter] { filter.OnClickSynergyFilterIcon(); });
    return filter;
}

void SynergyFilterIcon::SetSynergyFilterIcon(int32_t synergyIdx, bool isElemIcon) {
    if (SynergyIcon* icon = synergyIcon.Get()) icon->SetSynergyIcon(static_cast<SynergyAttribute>(synergyIdx));
    isElem = isElemIcon;
    // Classes follow the ten elements in the attribute numbering, so 13 becomes class position 3
    // while element 3 stays 3. The position alone is ambiguous; isElem tells the two apart, also
    // for the All icon, which is 0 in both rows.
    synergyNormalizedIdx = synergyIdx <= 10 ? synergyIdx : synergyIdx - 10;
}

void SynergyFilterIcon::OnClickSynergyFilterIcon() {
    if (roster) {
        if (synergyNormalizedIdx == 0) {
            // The All icon only selects; a selected All stays as it is.
            if (!isSelected) {
                if (isElem)
                    roster->SetElemFilter(CharacterSelectPopup::GetElemFilterInitStr());
                else
                    roster->SetClassFilter(CharacterSelectPopup::GetClassFilterInitStr());
            }
        } else if (isElem) {
            roster->SetElemFilter(synergyNormalizedIdx, !isSelected);
        } else {
            roster->SetClassFilter(synergyNormalizedIdx, !isSelected);
        }
    }
    // Plays on every tap, even when an already selected All icon leaves the filter unchanged.
    KelvaranAudioManager::Instance().PlayUiSound(kTapSound);
}

void SynergyFilterIcon::SetSelected(bool value) {
    isSelected = value;
    if (SynergyIcon* icon = synergyIcon.Get())
        icon->SetSynergyFrameColor(value ? COLOR_PRESET::KELVARAN_COLOR_FIRE[4] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
}

}  // namespace Kelvaran::Core
