/*
 * Presents unlocked heroes, collectibles and runes one after another in a single popup. Build
 * creates the widgets and leaves their handles on the popup; OpenUnlockPopup stores the list and
 * starts the Present routine, which walks through it with real-time waits and switches the same
 * widgets from entry to entry. Heroes are shown by Present itself, the other kinds through
 * ShowCollectible. The routine and the public calls meet in a few fields: _presentation is nonzero
 * while a routine runs, _next counts the entries already dealt with, and isConfirmClicked is the
 * flag the routine waits on between entries.
 */
#include "game/shop/UnlockPopup.h"

#include <array>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/GapInfoType.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
void Shown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    // An empty handle is passed over, so callers need not check whether the widget exists.
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
void PlayUi(int sound) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}
void TouchBlocked(bool blocked) {
    if (UIManager::HasInstance()) UIManager::Instance().SetTouchBlocked(blocked);
}
// Picks a ramp's colour with the tier clamped to its ends, so a tier outside the ramp still gets a
// colour: with four colours, tier 7 reads entry 3 and tier -1 reads entry 0. The ramp needs at
// least one entry.
template <size_t N>
Engine::Color TierColor(const std::array<Engine::Color, N>& ramp, int32_t tier) {
    return ramp[static_cast<size_t>(std::clamp<int32_t>(tier, 0, static_cast<int32_t>(N) - 1))];
}
}  // namespace

// Creates the host object, the popup component on it and the widgets below. The button callbacks
// hold a reference to the popup, so it has to live as long as its buttons.
UnlockPopup& UnlockPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "UnlockPopup");
    UnlockPopup& popup = host.AddComponent<UnlockPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1400});
    Engine::GameObject& inner = UIFactory::Box(panel, "InnerWrapper", {0.5f, 0.5f}, {940, 1200});
    popup.innerWrapperObj = &inner;
    popup.unlockTitleText = &UIFactory::AddText(UIFactory::Box(panel, "UnlockTitleText", {0.5f, 0.95f}, {900, 80}), "", 46);
    popup.unlockTitleTagText = &UIFactory::AddText(UIFactory::Box(inner.transform(), "TagText", {0.5f, 0.85f}, {700, 60}), "", 32);
    popup.newHeroNameText = &UIFactory::AddText(UIFactory::Box(inner.transform(), "NameText", {0.5f, 0.25f}, {800, 70}), "", 40);
    popup.effectRotatingLines = &EffectRotatingLines::Build(inner.transform(), "EffectRotatingLines");
    Engine::Button& character = UIFactory::MakeButton(inner.transform(), "NewHeroCharacter", {0.5f, 0.55f}, {400, 400}, {}, "",
                                                      [&popup] { popup.OnClickNewHeroCharacter(); });
    character.gameObject().GetComponent<Engine::Image>()->spriteName = "NewHeroStage";
    popup.newHeroCharacterObj = &character.gameObject();
    popup.newHeroCharacter = &UICharacter::Build(character.transform(), "UICharacter");
    // Both icons share size and height and differ in x alone: 0.42 and 0.58 lie equally far from
    // the centre at 0.5.
    auto attributeIcon = [&inner](const char* name, float x) {
        Engine::GameObject& icon = UIFactory::Box(inner.transform(), name, {x, 0.15f}, {80, 80});
        UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
        return &icon.AddComponent<SynergyIcon>();
    };
    popup.newHeroElemAttributeIcon = attributeIcon("ElementAttributeIcon", 0.42f);
    popup.newHeroClassAttributeIcon = attributeIcon("ClassAttributeIcon", 0.58f);
    popup.newPropertyRewardIcon = &RewardIcon::Build(inner.transform(), "NewPropertyRewardIcon", {0.5f, 0.55f}, {240, 240});
    Engine::Button& confirm = UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.05f}, {320, 100}, {}, "",
                                                    [&popup] { popup.OnClickConfirmButton(); });
    popup.labels.AddButtonLabel(confirm, "CONFIRM");
    popup.confirmButtonObj = &confirm.gameObject();
    popup.newHeroTeaserObj = &UIFactory::Stretched(panel, "NewHeroTeaser");
    popup.newHeroPoolTeaserObj = &UIFactory::Stretched(panel, "NewHeroPoolTeaser");
    // The loop takes pointers to the handles and hides what Present reveals step by step. The
    // figure and the reward icon are not listed because they sit inside the inner wrapper and are
    // hidden with it.
    for (auto* obj : {&popup.newHeroTeaserObj, &popup.newHeroPoolTeaserObj, &popup.confirmButtonObj, &popup.innerWrapperObj})
        Shown(*obj, false);
    return popup;
}

void UnlockPopup::MakeHeroOwned(int32_t heroIdx) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // A summon owns its new heroes as it draws them, before they are presented; an owned hero keeps
    // its level and is not saved again.
    if (holdings.GetPropertyLevel(PropertyType::Hero, heroIdx) > 0) return;
    // The level comes first, then the totals, then the upload, so that what is recomputed and sent
    // already includes the new hero.
    holdings.SetPropertyLevel(PropertyType::Hero, heroIdx, 1, true, true);
    holdings.SetHaveAllHeroesBySummon();
    HeroManager& heroes = HeroManager::Instance();
    heroes.RecalculateTotalLevelsPerAttribute();
    heroes.RecalculateCountsPerAttribute();
    heroes.ReCalculateHeroesPerSummonPoolCount();
    // Without a save link the hero stays owned in memory and an error is logged; the level is not
    // taken back.
    const ShopLinks& links = PurchaseManager::Instance().links;
    if (links.syncAndUpload)
        links.syncAndUpload();
    else
        KelvaranTools::LogError(fmt::format("New hero {} not saved: no save link", heroIdx));
}

void UnlockPopup::OpenUnlockPopup(const UnlockInfo& unlockInfo, bool autoClose) {
    OpenUnlockPopup(std::vector<UnlockInfo>{unlockInfo}, autoClose);
}

// Replaces a presentation that is still running. The entry on screen was dealt with when it began,
// so the loop starts at _next: stopped while the third of five entries is shown, _next is 3 and
// entries 3 and 4 are looked at. Only heroes are granted there, as this popup gives ownership to
// no other kind.
void UnlockPopup::OpenUnlockPopup(const std::vector<UnlockInfo>& unlockInfos, bool autoClose) {
    if (_presentation != 0) {
        StopRoutine(_presentation);
        _presentation = 0;
        for (size_t i = _next; i < _queue.size(); ++i)
            if (_queue[i].unlockType == UnlockType::Hero) MakeHeroOwned(_queue[i].unlockIdx);
    }
    isAutoClose = autoClose;
    OpenPopupWithNoSound();
    // Already open (a presentation not yet confirmed), it is not raised by opening: raised here,
    // it stands over the summon results that asked for it rather than behind them.
    BringToFront();
    _queue = unlockInfos;
    // Both fields are reset before the routine starts, because Present advances _next and sets
    // unlockDone itself.
    _next = 0;
    unlockDone = false;
    _presentation = StartRoutine(Present(unlockInfos));
}

// Shows an entry that is not a hero. Its extraInfo names the property: the name text, the tier and
// the reward icon are all derived from it.
void UnlockPopup::ShowCollectible(const UnlockInfo& info) {
    Shown(newHeroCharacterObj, false);
    Shown(newHeroTeaserObj, false);
    Shown(newHeroPoolTeaserObj, false);
    // The button may still be visible from the previous entry; Present shows it again after the
    // settle time.
    Shown(confirmButtonObj, false);
    RewardType kind = RewardType::Etc;
    int32_t tier = 0;
    std::string name = KelvaranTools::GetLocalizedString("PropertyName", info.extraInfo);
    std::vector<SynergyAttribute> attributes;
    if (info.unlockType == UnlockType::Rune) {
        kind = RewardType::Rune;
        // A rune without a known tier counts as tier 0.
        tier = KelvaranRuneManager::GetRuneTier(info.extraInfo).value_or(0);
    } else {
        const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(info.extraInfo);
        kind = KelvaranPropertyManager::GetRewardType(type);
        tier = KelvaranPropertyManager::GetPropertyTier(type, idx, 0);
        // A skill is named by the skill it fires and shows its two attributes.
        if (type == PropertyType::BasicSkill || type == PropertyType::ActiveSkill) {
            const KelvaranIdleSkill skill = KelvaranAssetManager::Instance().GetIdleSkillInfo(
                type == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill, idx);
            // Replaces the name looked up from extraInfo. The index is padded to three digits, so
            // skill 7 looks up SKILL_NAME_007.
            name = KelvaranTools::GetLocalizedString("SelectionTitle", fmt::format("SKILL_NAME_{:03}", skill.mappedSkillIndex));
            attributes = skill.attributes;
        }
    }
    // For anything but a skill the list is empty, which hides icons left over from an earlier
    // entry.
    ShowAttributes(attributes);
    if (RewardIcon* icon = newPropertyRewardIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetRewardIcon(Reward(kind, 0, info.extraInfo));
    }
    TouchBlocked(false);
    Shown(innerWrapperObj, true);
    if (Engine::Text* tag = unlockTitleTagText.Get()) {
        // Two lookups are nested: the tier's own text, TIER_2 for tier 2, is inserted into a
        // sentence chosen by the reward kind's enum name.
        tag->text = KelvaranTools::GetLocalizedString("General", "TIER_TEXT_" + std::string(Wrenfold::Tools::EnumName(kind)),
                                                      KelvaranTools::GetLocalizedString("General", "TIER_" + std::to_string(tier)));
        tag->color = TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, tier);
    }
    if (Engine::Text* text = newHeroNameText.Get()) text->text = name;
    PlayUi(UNLOCK_ITEM_SOUND);
    if (EffectRotatingLines* lines = effectRotatingLines.Get()) lines->ShowEffect(TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, tier));
}

// Pairs attributes with icons by position: the first goes to the element icon, the second to the
// class icon. With one attribute the class icon is hidden; a third would be ignored.
void UnlockPopup::ShowAttributes(const std::vector<SynergyAttribute>& attributes) {
    const std::array<Engine::Handle<SynergyIcon>*, 2> icons = {&newHeroElemAttributeIcon, &newHeroClassAttributeIcon};
    for (size_t i = 0; i < icons.size(); ++i)
        if (SynergyIcon* icon = icons[i]->Get()) {
            icon->gameObject().SetActive(i < attributes.size());
            if (i < attributes.size()) icon->SetSynergyIcon(attributes[i]);
        }
}

void UnlockPopup::OnClickNewHeroCharacter() {
    // currentUnlockIdx is a hero number only while a hero is presented. Hero 12 is opened as
    // HR_012.
    if (currentUnlockType != UnlockType::Hero) return;
    if (ItemInfoPopup* info = PurchaseManager::LinkedPopup(&ShopLinks::itemInfoPopup))
        info->OpenPopup(RewardType::Hero, fmt::format("HR_{:03}", currentUnlockIdx));
}

Engine::Routine UnlockPopup::Present(std::vector<UnlockInfo> unlockInfos) {
    for (const UnlockInfo& info : unlockInfos) {
        currentUnlockType = info.unlockType;
        currentUnlockIdx = info.unlockIdx;
        // Touches stay blocked until the entry's content appears: after the teasers for a hero,
        // inside ShowCollectible for the rest.
        TouchBlocked(true);
        if (Engine::Text* title = unlockTitleText.Get()) title->gameObject().SetActive(false);
        // Cleared for each entry, otherwise the tap that confirmed the last one would also pass
        // this one's wait.
        isConfirmClicked = false;
        if (info.unlockType == UnlockType::Hero) {
            const int32_t hero = info.unlockIdx;
            Shown(newHeroTeaserObj, false);
            Shown(newHeroPoolTeaserObj, false);
            // Copied before the hero is granted, so the gap shown at the end can include what the
            // hero adds.
            const BigDecimal powerBefore = KelvaranSpecManager::Instance().battlePower;
            MakeHeroOwned(hero);
            // Advanced right after the grant with no wait in between, so an interruption finds the
            // hero either owned or still in the part of the queue that OpenUnlockPopup grants.
            ++_next;
            Shown(newHeroCharacterObj, false);
            if (RewardIcon* icon = newPropertyRewardIcon.Get()) icon->gameObject().SetActive(false);
            Shown(confirmButtonObj, false);
            Shown(innerWrapperObj, false);
            // The pool number steers the tag, the extra teaser and the ring's colour. Pool 0 gives
            // an empty tag and the plain hero colour, pool 2 the summon-only tag in a tier colour,
            // and pool 4 or more also the pool teaser before the hero teaser.
            const int32_t pool = KelvaranAssetManager::Instance().GetHeroPoolNumber(hero);
            if (Engine::Text* tag = unlockTitleTagText.Get()) {
                tag->text = pool < 1 ? std::string() : KelvaranTools::GetLocalizedString("General", "SUMMON_ONLY");
                if (pool >= 1) tag->color = TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT, pool);
            }
            if (pool >= 4) {
                Shown(newHeroPoolTeaserObj, true);
                co_await Engine::WaitForSecondsRealtime(kPoolTeaserSeconds);
                Shown(newHeroPoolTeaserObj, false);
            }
            Shown(newHeroTeaserObj, true);
            PlayUi(UNLOCK_HERO_SOUND);
            co_await Engine::WaitForSecondsRealtime(kHeroTeaserSeconds);
            TouchBlocked(false);
            Shown(newHeroTeaserObj, false);
            Shown(innerWrapperObj, true);
            if (Engine::Text* title = unlockTitleText.Get()) {
                title->text = KelvaranTools::GetLocalizedString("General", "UNLOCK_Hero");
                title->gameObject().SetActive(true);
            }
            PlayUi(UNLOCK_ITEM_SOUND);
            if (EffectRotatingLines* lines = effectRotatingLines.Get())
                lines->ShowEffect(pool > 0 ? TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, pool) : COLOR_PRESET::HERO_EFFECT_ROTATING_COLOR);
            Shown(newHeroCharacterObj, true);
            if (UICharacter* figure = newHeroCharacter.Get()) figure->SetCharacterGeneral(hero, 0, true);
            if (Engine::Text* name = newHeroNameText.Get())
                name->text = KelvaranTools::GetLocalizedString("CharacterName", fmt::format("HR_{:03}", hero));
            ShowAttributes(KelvaranAssetManager::Instance().GetChampBasicStat(hero).attributes);
            const BigDecimal powerAfter = KelvaranSpecManager::Instance().battlePower;
            // A hero owned before the presentation adds nothing here, so usually no gap is shown
            // for it.
            if (powerAfter != powerBefore && UIManager::HasInstance())
                UIManager::Instance().ShowGapInfo(powerBefore, powerAfter, GapInfoType::BattlePower, 0);
        } else {
            ++_next;
            ShowCollectible(info);
        }
        co_await Engine::WaitForSecondsRealtime(kSettleSeconds);
        if (isAutoClose) {
            co_await Engine::WaitForSecondsRealtime(kAutoCloseSeconds);
        } else {
            Shown(confirmButtonObj, true);
            // Looks at the flag until OnClickConfirmButton sets it; there is no timeout.
            co_await Engine::WaitUntil([this] { return isConfirmClicked; });
        }
    }
    // Cleared before closing, so that opening the popup again from then on does not try to stop a
    // finished routine. An interrupted routine never gets here, and unlockDone stays false until
    // the replacing list is through.
    _presentation = 0;
    unlockDone = true;
    ClosePopup(true);
}

}  // namespace Kelvaran::Core
