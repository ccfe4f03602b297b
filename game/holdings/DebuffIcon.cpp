/*
 * Shows a skill's modifier as a pressable icon and explains it while the finger is down. SetIcon
 * stores the modifier, a press formats it through GetDebuffInfoText and hands the text to the
 * property popup, and the release hides it again. The popup pointer is set from outside and may
 * stay null.
 */
#include "game/holdings/DebuffIcon.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/BuffType.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/PropertyPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

DebuffIcon& DebuffIcon::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    Engine::Button& button = Engine::UIFactory::MakeButton(parent, name, anchor, {70, 70}, {}, "", {});
    DebuffIcon& icon = button.gameObject().AddComponent<DebuffIcon>();
    icon.iconImage = button.gameObject().GetComponent<Engine::Image>();
    // The listeners refer to the icon component, which sits on the button's own object.
    button.onPress.AddListener([&icon] { icon.OnPointerEnterIcon(); });
    button.onRelease.AddListener([&icon] { icon.OnPointerExitIcon(); });
    return icon;
}

void DebuffIcon::SetIcon(const BuffSpec& buffSpec) {
    // Stored before the type check, so the press text follows the new modifier even when the
    // sprite stays as it was.
    currentBuffSpec = buffSpec;
    if (buffSpec.buffType == BuffType::CharacterStat && buffSpec.enumIdx == static_cast<int32_t>(CharacterStatType::MoveSpeed)) {
        if (Engine::Image* image = iconImage.Get()) image->spriteName = "Debuff_Slow";
    }
}

std::string DebuffIcon::GetDebuffInfoText() const {
    const double percent = currentBuffSpec.buffValue * 100.0;
    // A value of 0.25 becomes 25 before formatting. If the formatter returns nothing, the rounded
    // whole number is used instead.
    const std::string value = NumberFormat::Format(percent, "#,0").value_or(std::to_string(std::lround(percent)));
    const std::string duration = NumberFormat::Format(static_cast<double>(currentBuffSpec.buffDuration), "0.##")
                                     .value_or(std::to_string(currentBuffSpec.buffDuration));
    return KelvaranTools::GetLocalizedString("General", "DEBUFF_INFO_SLOW", duration,
                                             KelvaranTools::GetLocalizedString("General", "PERCENT_N", value));
}

void DebuffIcon::OnPointerEnterIcon() {
    if (popup) popup->ShowDebuffInfo(GetDebuffInfoText());
    // The sound does not depend on the popup, so a press is heard even without one.
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(kEnterSound);
}

void DebuffIcon::OnPointerExitIcon() {
    if (popup) popup->HideDebuffInfo();
}

}  // namespace Kelvaran::Core
