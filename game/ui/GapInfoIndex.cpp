/*
 * Shows one stat change as a row that fades in, stays briefly and hides itself. ShowGapInfo takes
 * the old and the new value, writes the texts, colours the row by direction, picks the icon and
 * then restarts the animation that Build made. The row is reused, so what the last kind or
 * direction left behind has to be set anew. Power and health icons come from the animator, while a
 * synergy's icon is a still picture.
 */
#include "game/ui/GapInfoIndex.h"

#include <fmt/format.h>

#include "engine/animation/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranTools.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/UIAnimationAssets.h"
#include "game/ui/UICharacterAnimationEvent.h"

namespace Kelvaran::Core {

namespace {
// The sign is dropped: 0.25 and -0.25 both become 25 before formatting, and the arrow and colours
// carry the direction.
std::string PercentText(const BigDecimal& fraction) {
    double percent = (BigDecimal::Abs(fraction) * BigDecimal(100)).ToDouble();
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Grouped(percent));
}
}  // namespace

void GapInfoIndex::ShowGapInfo(const BigDecimal& beforeValue, const BigDecimal& afterValue, GapInfoType gapInfoType,
                               int targetIdx) {
    BigDecimal gap = afterValue - beforeValue;
    // Too small a change leaves the row as it was, hidden or still showing an earlier change.
    // Synergy values are fractions, so for them the limit is one percentage point: 0.200 to 0.205
    // shows nothing.
    if (BigDecimal::Abs(gap) < BigDecimal(0.01)) return;
    // A finished run hides the row, so it has to be active again before its animations restart.
    gameObject().SetActive(true);

    Engine::Text* current = currentValueText.Get();
    Engine::Text* gapText = gapValueText.Get();
    if (gapInfoType == GapInfoType::BattlePower || gapInfoType == GapInfoType::MaxHealth) {
        if (current) current->text = afterValue.ToStringCompressed();
        if (gapText) gapText->text = gap.ToStringCompressed();
    } else if (gapInfoType == GapInfoType::SynergyPower) {
        if (current) current->text = PercentText(afterValue);
        if (gapText) gapText->text = PercentText(gap);
    }

    bool down = gap < BigDecimal::Zero();
    Engine::Color arrow = down ? COLOR_PRESET::KELVARAN_COLOR_FIRE[2] : COLOR_PRESET::KELVARAN_COLOR_WATER[4];
    Engine::Color value = down ? COLOR_PRESET::KELVARAN_COLOR_FIRE[1] : COLOR_PRESET::KELVARAN_COLOR_WATER[3];
    Engine::Color background = down ? COLOR_PRESET::KELVARAN_DARK_RED : COLOR_PRESET::KELVARAN_COLOR_WATER[1];
    if (Engine::Image* a = arrowIconImage.Get()) {
        // One arrow picture serves both ways: a negative vertical scale turns it upside down, and
        // a rise has to set it back to 1.
        a->transform().localScale.y = down ? -1.0f : 1.0f;
        a->color = arrow;
    }
    if (gapText) gapText->color = arrow;
    if (current) current->color = value;
    if (Engine::Image* b = backgroundImage.Get()) b->color = background;

    Engine::Animator* animator = iconAnimator.Get();
    if (gapInfoType == GapInfoType::BattlePower || gapInfoType == GapInfoType::MaxHealth) {
        // Health starts at 2 and a fall adds 1, so falling health gives 2 + 1 = 3, HealthDown.
        // kIconStates is indexed with the same number, so its order has to match the animator's
        // "IconType".
        const int iconType = (gapInfoType == GapInfoType::BattlePower ? 0 : 2) + (down ? 1 : 0);
        if (animator) {
            Engine::SpriteLibrary* library = animator->gameObject().GetComponent<Engine::SpriteLibrary>();
            if (library) UIAnimationAssets::DressLibrary(*library, kIconAnimationSet);
            UIAnimationAssets::DressAnimator(*animator, kIconAnimationSet);
            // A synergy shown earlier in this row left the animator off.
            animator->setEnabled(true);
            animator->Rebind();
            if (animator->controller()) animator->SetInteger("IconType", iconType);
            // The kind's first frame at once: a reused row never shows the last kind's icon.
            const std::string* first =
                library && library->spriteLibraryAsset()
                    ? library->spriteLibraryAsset()->GetSprite(kIconStates[static_cast<size_t>(iconType)], "Cut_0")
                    : nullptr;
            // Without a library asset or a frame for the state, the picture that Build gave the
            // icon stands in.
            if (auto* event = animator->gameObject().GetComponent<UICharacterAnimationEvent>())
                event->ShowNow(first ? *first : std::string("GapInfoIcon"));
        }
    } else if (gapInfoType == GapInfoType::SynergyPower) {
        // The animator goes off first, since it plays on the same icon and could replace the
        // synergy's picture.
        if (animator) animator->setEnabled(false);
        if (Engine::Image* icon = iconImage.Get()) icon->spriteName = fmt::format("SynergyIcons_{}", targetIdx);
    }

    // A change that arrives while the row still shows starts the whole run over, with the full two
    // seconds again.
    for (auto& anim : gapInfoAnims)
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

GapInfoIndex& GapInfoIndex::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 1.0f}, {420, 70});
    GapInfoIndex& index = row.AddComponent<GapInfoIndex>();
    index.backgroundImage = &UIFactory::AddImage(row, "GapInfoBackground", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& icon = UIFactory::Box(row.transform(), "Icon", {0.0f, 0.5f}, {60, 60}, {10, 0});
    index.iconImage = &UIFactory::AddImage(icon, "GapInfoIcon", Engine::Color{1, 1, 1, 1}, false);
    icon.AddComponent<Engine::SpriteLibrary>();
    index.iconAnimator = &icon.AddComponent<Engine::Animator>();
    icon.AddComponent<UICharacterAnimationEvent>().targetImage = index.iconImage.Get();
    Engine::GameObject& current = UIFactory::Box(row.transform(), "CurrentValue", {0.0f, 0.5f}, {180, 60}, {80, 0});
    index.currentValueText = &UIFactory::AddText(current, "", 32, Engine::TextAlignment::Left);
    Engine::GameObject& arrow = UIFactory::Box(row.transform(), "Arrow", {0.0f, 0.5f}, {30, 30}, {270, 0});
    index.arrowIconImage = &UIFactory::AddImage(arrow, "GapInfoArrow", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& gap = UIFactory::Box(row.transform(), "GapValue", {0.0f, 0.5f}, {110, 60}, {305, 0});
    index.gapValueText = &UIFactory::AddText(gap, "", 28, Engine::TextAlignment::Left);

    // Shown for a moment: fades in, stays two seconds, fades out and hides.
    Engine::CanvasGroup& group = row.AddComponent<Engine::CanvasGroup>();
    auto fadeIn = Engine::Tweens::Fade(group, 1.0f, 0.2f);
    fadeIn->From(0.0f);
    auto fadeOut = Engine::Tweens::Fade(group, 0.0f, 0.3f);
    fadeOut->From(1.0f);
    auto show = Engine::Tweens::NewSequence();
    Engine::GameObject* rowObject = &row;
    // The run takes 0.2 + 2.0 + 0.3 = 2.5 seconds; the callback stands last so that the row hides
    // only once it has faded out.
    show->Append(fadeIn).AppendInterval(2.0f).Append(fadeOut).AppendCallback([rowObject] { rowObject->SetActive(false); });
    show->SetUpdate(true);
    auto& anim = row.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(show);
    index.gapInfoAnims.push_back(&anim);
    row.SetActive(false);
    return index;
}

}  // namespace Kelvaran::Core
