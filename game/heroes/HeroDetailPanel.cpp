/*
 * Builds the hero detail panel as a tree of widgets and redraws it for one hero from the holdings,
 * the asset tables and the hero manager. Build runs first: it makes the widgets hidden and sends
 * taps and presses to the roster popup, which does the actual work of levelling, joining and
 * closing. InitPassives numbers the tier badges and their rows. Draw, DrawExp and DrawMemory read
 * the level, copies and items afresh on each call and write them through stored handles. Draw
 * includes DrawExp but not DrawMemory, so the memory row needs its own call.
 */
#include "game/heroes/HeroDetailPanel.h"

#include <algorithm>
#include <functional>
#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/ButtonLook.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

// Covers the General strings that take no argument; those with a value to insert call
// GetLocalizedString directly.
std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

// Keeps a tier usable as an index into the colour tables, which need at least eight entries.
// Callers pass tier - 1 and tier + 1 freely: 0 - 1 gives 0 and 7 + 1 gives 7. Only colours go
// through it; text keys and level needs use the tier as it is.
size_t Tier(int32_t tier) { return static_cast<size_t>(std::clamp(tier, 0, 7)); }

// This and the helpers below skip an empty handle, so a missing widget leaves the rest of the
// redraw running.
void Write(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->text = text;
}

void Paint(const Engine::Handle<Engine::Text>& label, Engine::Color color) {
    if (Engine::Text* t = label.Get()) t->color = color;
}

void Paint(const Engine::Handle<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* i = image.Get()) i->color = color;
}

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the whole object that carries the component, so a button disappears together with its
// label and stops taking taps.
template <class T>
void ShowOwner(const Engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

// Scaling works about the pivot, so a bar must have its pivot at the left end to fill from there.
// A 600 wide bar at 0.25 shows its left 150 units.
void ScaleX(const Engine::Handle<Engine::Image>& image, float x) {
    if (Engine::Image* i = image.Get()) i->transform().localScale.x = x;
}

// The text starts empty and stays so until one of the Draw methods writes it.
Engine::Handle<Engine::Text> Label(Engine::Transform& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 size,
                                   float font) {
    return &UIFactory::AddText(UIFactory::Box(parent, name, anchor, size), "", font);
}

Engine::Handle<Engine::Image> Picture(Engine::Transform& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 size,
                                      const char* sprite) {
    return &UIFactory::AddImage(UIFactory::Box(parent, name, anchor, size), sprite, Engine::Color{1, 1, 1, 1}, false);
}

// What stands over, under or beside another is centred on its anchor (a box is pinned at it).
template <class T>
T& Centred(T& widget) {
    Engine::RectTransform::Of(widget.gameObject()).pivot = {0.5f, 0.5f};
    return widget;
}

// The tap handler is added after the button is made because it needs the icon, which can only be
// attached to an existing button. It keeps a reference to the icon, so the icon must stay on the
// button's own object and live as long as it.
SynergyIcon& Icon(Engine::Transform& parent, const char* name, Engine::Vector2 anchor) {
    Engine::Button& button = Centred(UIFactory::MakeButton(parent, name, anchor, {70, 70}, {}, "", {}));
    SynergyIcon& icon = button.gameObject().AddComponent<SynergyIcon>();
    button.onClick.AddListener([&icon] { icon.OpenDetailPopup(true); });
    return icon;
}

}  // namespace

// The roster is captured by reference in the handlers made here, so it must outlive the panel. The
// widgets belong to their game objects; the panel holds only handles to them.
HeroDetailPanel& HeroDetailPanel::Build(Engine::Transform& parent, CharacterSelectPopup& roster) {
    Engine::GameObject& root = UIFactory::Stretched(parent, "HeroDetailPopup");
    HeroDetailPanel& panel = root.AddComponent<HeroDetailPanel>();
    panel.heroDetailPopupObj = &root;
    // The dimming lies on the stretched root and not on the wrapper, so the opening tween, which
    // scales the wrapper from 0.8 to 1, leaves it covering the full area.
    panel.heroDetailPopupBackgroundImage = &UIFactory::AddImage(root, "Dimming", Engine::Color{0, 0, 0, 0.7f});
    Engine::GameObject& wrapper = UIFactory::Box(root.transform(), "HeroDetailWrapper", {0.5f, 0.5f}, {960, 1500});
    Engine::Transform& w = wrapper.transform();
    panel.heroDetailBackgroundImage = &UIFactory::AddImage(wrapper, "HeroDetailBackground");
    auto open = Engine::Tweens::Scale(w, 1.0f, 0.2f);
    open->From(Engine::Vector2{0.8f, 0.8f});
    open->SetUpdate(true);
    Engine::TweenAnimation& openAnim = wrapper.AddComponent<Engine::TweenAnimation>();
    openAnim.SetTween(open);
    panel.heroDetailOpenAnim = &openAnim;

    panel.heroDetailNameBackgroundImage = Picture(w, "NameBackground", {0.5f, 0.95f}, {700, 80}, "SectionHeader");
    panel.characterNameText = Label(w, "CharacterNameText", {0.5f, 0.95f}, {680, 70}, 40);
    panel.heroDetailShadowHeroObj = &UIFactory::Box(w, "ShadowHero", {0.12f, 0.95f}, {60, 60});
    UIFactory::AddImage(*panel.heroDetailShadowHeroObj, "ShadowHeroMark", Engine::Color{1, 1, 1, 1}, false);
    panel.heroDetailLevelBackgroundImage = Picture(w, "LevelBackground", {0.15f, 0.88f}, {200, 60}, "SectionHeader");
    panel.heroDetailLevelText = Label(w, "LevelText", {0.15f, 0.88f}, {200, 60}, 30);
    panel.heroDetailTierText = Label(w, "TierText", {0.85f, 0.88f}, {200, 60}, 30);
    panel.heroDetailTierText->autoSizing = true;
    Engine::GameObject& figure = UIFactory::Box(w, "Figure", {0.5f, 0.75f}, {320, 320});
    panel.uiCharacter = &UICharacter::Build(figure.transform(), "UICharacter");

    // Each tier's name over its dot at either end of the bar and the tier's level under it, set
    // smaller where a language words it longer; the bar runs from one dot's centre to the other's.
    panel.heroDetailCurrentTierText = &Centred(*Label(w, "CurrentTierText", {0.2f, 0.627f}, {240, 40}, 24));
    panel.heroDetailNextTierText = &Centred(*Label(w, "NextTierText", {0.8f, 0.627f}, {240, 40}, 24));
    panel.heroDetailCurrentTierText->autoSizing = true;
    panel.heroDetailNextTierText->autoSizing = true;
    // The bars grow from their left ends over a dark trough of their whole length.
    const auto bar = [&w](const char* name, Engine::Vector2 anchor, Engine::Vector2 size) {
        // The trough is made before the fill and shares its anchor, size and left pivot, so a fill
        // at scale 1 covers it exactly.
        Engine::Image& trough = *Picture(w, (std::string(name) + "Background").c_str(), anchor, size, "SliderBackground");
        trough.color = COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
        Engine::RectTransform::Of(trough.gameObject()).pivot = {0.0f, 0.5f};
        Engine::Handle<Engine::Image> fill = Picture(w, name, anchor, size, "BarFill");
        // With a centred pivot the fill would shrink from both ends when ScaleX is applied.
        Engine::RectTransform::Of(fill->gameObject()).pivot = {0.0f, 0.5f};
        return fill;
    };
    // The dots stand at 0.2 and 0.8 of the 960 wide wrapper, and 0.6 x 960 = 576. The length must
    // be worked out again if either anchor or the wrapper's width changes.
    panel.heroDetailTierProgressBarFillImage = bar("TierProgressBarFill", {0.2f, 0.6f}, {576, 14});
    panel.heroDetailCurrentDotImage = &Centred(*Picture(w, "CurrentDot", {0.2f, 0.6f}, {30, 30}, "MilestoneDot"));
    panel.heroDetailNextDotImage = &Centred(*Picture(w, "NextDot", {0.8f, 0.6f}, {30, 30}, "MilestoneDot"));
    panel.heroDetailCurrentDotLevelText = &Centred(*Label(w, "CurrentDotLevelText", {0.2f, 0.57f}, {80, 30}, 20));
    panel.heroDetailNextDotLevelText = &Centred(*Label(w, "NextDotLevelText", {0.8f, 0.57f}, {80, 30}, 20));
    // The copies held against the copies the next level takes, on a bar under the panel's middle.
    panel.heroDetailAmountSliderImage = bar("AmountSlider", {180.0f / 960.0f, 0.53f}, {600, 30});
    // The bar starts at 180 and is 600 long, so it ends at 780 and its middle is 480, half of 960.
    // That is why this label is centred at 0.5.
    panel.heroDetailAmountText = &Centred(*Label(w, "AmountText", {0.5f, 0.53f}, {600, 30}, 24));

    // The two icons are centred at 144 and 240 of the wrapper's 960. Being 70 wide, they leave 26
    // units between them.
    for (size_t i = 0; i < panel.heroDetailLeaderEffectSynergyIcons.size(); ++i)
        panel.heroDetailLeaderEffectSynergyIcons[i] = &Icon(w, i == 0 ? "LeaderEffectIcon0" : "LeaderEffectIcon1",
                                                            {0.15f + 0.1f * static_cast<float>(i), 0.46f});
    // Each synergy's share just right of its icon.
    panel.heroDetailElemSynergyIcon = &Icon(w, "ElemSynergyIcon", {0.52f, 0.46f});
    panel.heroDetailElemSynergyText = &Centred(*Label(w, "ElemSynergyText", {0.605f, 0.46f}, {100, 40}, 24));
    panel.heroDetailClassSynergyIcon = &Icon(w, "ClassSynergyIcon", {0.74f, 0.46f});
    panel.heroDetailClassSynergyText = &Centred(*Label(w, "ClassSynergyText", {0.825f, 0.46f}, {100, 40}, 24));
    panel.heroDetailSpecialInfo = Label(w, "SpecialInfo", {0.5f, 0.39f}, {880, 90}, 24);
    // The special's cooldown just right of the two icons that name the special.
    panel.heroDetailSpecialCooldownText = &Centred(*Label(w, "SpecialCooldownText", {0.35f, 0.46f}, {110, 40}, 24));
    panel.heroDetailPassivePowerText = Label(w, "PassivePowerText", {0.5f, 0.33f}, {880, 40}, 24);
    panel.heroDetailHowToObtainText = Label(w, "HowToObtainText", {0.5f, 0.29f}, {880, 40}, 22);

    // The tier badges, and the list shown while the finger rests on them.
    Engine::Button& passives = UIFactory::MakeButton(w, "PassiveArea", {0.5f, 0.23f}, {880, 100}, {}, "", {});
    // Badges are children of the press area, 0.143 x 880 or about 126 units apart. They carry no
    // tier until InitPassives runs.
    for (int32_t k = 0; k < kTiers; ++k)
        panel._heroPassiveIcons[static_cast<size_t>(k)] =
            &HeroPassiveIcon::Build(passives.transform(), fmt::format("HeroPassiveIcon{}", k), {0.07f + 0.143f * static_cast<float>(k), 0.5f});
    Engine::GameObject& list = UIFactory::Box(w, "PassiveInfoIndices", {0.5f, 0.5f}, {720, 700});
    // Rows run downward, 0.143 x 700 or about 100 units apart, in the same order as the badges, so
    // row k and badge k describe the same tier.
    for (int32_t k = 0; k < kTiers; ++k)
        panel._heroPassiveInfoIndices[static_cast<size_t>(k)] = &HeroPassiveInfoIndex::Build(
            list.transform(), fmt::format("HeroPassiveInfoIndex{}", k), {0.5f, 0.93f - 0.143f * static_cast<float>(k)});
    panel.heroDetailPassiveInfoIndicesWrapper = &list;
    list.SetActive(false);
    Engine::EventTrigger& rest = passives.gameObject().AddComponent<Engine::EventTrigger>();
    // A single touch can raise both pointerDown and pointerEnter, and likewise both pointerUp and
    // pointerExit. The roster's two handlers therefore have to bear being called twice in a row.
    rest.pointerDown.AddListener([&roster] { roster.OnPointerEnterPassiveInfo(); });
    rest.pointerEnter.AddListener([&roster] { roster.OnPointerEnterPassiveInfo(); });
    rest.pointerUp.AddListener([&roster] { roster.OnPointerExitPassiveInfo(); });
    rest.pointerExit.AddListener([&roster] { roster.OnPointerExitPassiveInfo(); });

    Engine::GameObject& buttons = UIFactory::Box(w, "ButtonsWrapper", {0.5f, 0.08f}, {960, 200});
    panel.heroDetailButtonsWrapper = &buttons;
    Engine::Transform& b = buttons.transform();
    // Labelled through the roster's labels, so a change of language relabels them; centred on their
    // anchors, so that neighbours shown together keep apart.
    auto button = [&](const char* name, float x, const char* key, std::function<void()> onClick) -> Engine::Button& {
        // The helper captures Build's locals by reference, so it must not be kept beyond this
        // call. The click handlers passed to it capture the roster alone and may be stored.
        return roster.labels.AddButtonLabel(Centred(UIFactory::MakeButton(b, name, {x, 0.5f}, {240, 90}, {}, "", std::move(onClick))), key);
    };
    // The three columns at 0.2, 0.5 and 0.8 of 960 are 288 units apart, which leaves 48 between
    // buttons 240 wide.
    panel.levelUpButton = &button("LevelUpButton", 0.8f, "LEVEL_UP", [&roster] { roster.OnClickLevelUpButton(); });
    panel.joinHeroButton = &button("JoinHeroButton", 0.5f, "JOIN", [&roster] { roster.OnClickJoinCharacterButton(); });
    panel.removeHeroButton = &button("RemoveHeroButton", 0.2f, "REMOVE", [&roster] { roster.OnClickRemoveHeroButton(); });
    // Shares the middle place with the join button and the not-owned note. Draw's conditions for
    // the three exclude one another, so at most one of them is seen there.
    panel.leaderButtonObj = &button("LeaderButton", 0.5f, "LEADER", [&roster] { roster.OnClickLeaderButton(); }).gameObject();
    panel.notOwnedObj = &UIFactory::Box(b, "NotOwned", {0.5f, 0.5f}, {400, 90});
    roster.labels.Add(UIFactory::AddText(*panel.notOwnedObj, "", 30), "NOT_OWNED");

    Engine::GameObject& memory = UIFactory::Box(w, "MemoryOfHeroWrapper", {0.5f, 0.16f}, {900, 100});
    panel.heroDetailMemoryOfHeroWrapperObj = &memory;
    // Both icons are built at the same spot; DrawMemory shows the one that fits the hero and hides
    // the other.
    for (size_t i = 0; i < panel.heroDetailMemoryOfHeroRewardIcons.size(); ++i)
        panel.heroDetailMemoryOfHeroRewardIcons[i] =
            &RewardIcon::Build(memory.transform(), i == 0 ? "MemoryOfHeroIcon" : "DarkMemoryIcon", {0.1f, 0.5f}, {80, 80});
    panel.heroDetailMemoryOfHeroCountText = Label(memory.transform(), "CountText", {0.25f, 0.5f}, {140, 40}, 26);
    panel.heroDetailMemoryOfHeroExpText = Label(memory.transform(), "ExpText", {0.45f, 0.5f}, {200, 40}, 26);
    Engine::GameObject& use = UIFactory::Box(memory.transform(), "UseMemoryButton", {0.8f, 0.5f}, {240, 90});
    UIFactory::AddImage(use, "button");
    // A CustomButton is used here because the roster has to hear of the release as well as the
    // press.
    CustomButton& hold = use.AddComponent<CustomButton>();
    hold.OnPressed = [&roster] { roster.OnClickUseMemoryOfHero(); };
    hold.OnPointerUp = [&roster] { roster.OnPointerUpUseMemoryOfHero(); };
    panel.heroDetailMemoryOfHeroCustomButton = &hold;
    panel.heroDetailMemoryOfHeroUseFrameEffect = &UpgradeFrameEffect::Build(use.transform(), "UseFrameEffect");

    // Uses the figure's anchor, so the burst plays at the hero.
    Engine::GameObject& effect = UIFactory::Box(w, "LevelUpEffect", {0.5f, 0.75f}, {400, 400});
    UIFactory::AddImage(effect, "LevelUpEffect", Engine::Color{1, 1, 1, 1}, false);
    auto burst = Engine::Tweens::Scale(effect.transform(), 1.3f, 0.4f);
    burst->From(Engine::Vector2{0.6f, 0.6f});
    effect.AddComponent<Engine::TweenAnimation>().SetTween(burst);
    panel.heroDetailLevelUpEffectObj = &effect;
    // Stays inactive until PlayLevelUpAnim. The end of the burst does not hide it;
    // HideLevelUpEffect does.
    effect.SetActive(false);

    PopupCloseButton::Build(w, {0.95f, 0.97f}, {80, 80}, {}, [&roster] { roster.CloseHeroDetail(); });
    // The panel is handed over hidden, and isShown reads this same flag.
    root.SetActive(false);
    return panel;
}

// Array position k stands for tier k + 1. Tier 0 gets no badge or row because Draw treats it as a
// hero not owned. Build must have filled the arrays, or there is nothing to number.
void HeroDetailPanel::InitPassives() {
    for (int32_t k = 0; k < kTiers; ++k) {
        if (HeroPassiveIcon* icon = _heroPassiveIcons[static_cast<size_t>(k)].Get()) icon->InitIcon(k + 1);
        if (HeroPassiveInfoIndex* row = _heroPassiveInfoIndices[static_cast<size_t>(k)].Get()) row->InitIndex(k + 1);
    }
}

// Also false when the panel object no longer exists or was never built.
bool HeroDetailPanel::isShown() const {
    const Engine::GameObject* panel = heroDetailPopupObj.Get();
    return panel && panel->activeSelf();
}

// DrawMemory takes both the held count and the visible icon from this answer, so the two cannot
// name different items.
ItemType HeroDetailPanel::MemoryItem(int32_t heroIdx) {
    return KelvaranAssetManager::Instance().IsShadowHero(heroIdx) ? ItemType::DarkMemory : ItemType::MemoryOfHero;
}

// Level 0 means the hero is not owned: the figure is greyed, the party buttons and memory row are
// hidden, and the holding bonus is shown as it would be at level 1.
void HeroDetailPanel::Draw(int32_t heroIdx) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const int32_t level = holdings.GetPropertyLevel(PropertyType::Hero, heroIdx);
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, level);
    const int32_t copies = holdings.GetPropertyAmount(PropertyType::Hero, heroIdx);
    const int32_t cost = HeroManager::GetAmountToLevelUp(level);
    const auto need = [](int32_t t) { return KelvaranPropertyManager::GetNeedLevelForHeroTier(t); };
    const std::vector<SynergyAttribute> attributes = HeroManager::GetHeroAttributes(heroIdx);
    // The order of the attributes matters: the first is the element, the second the class. A
    // missing one becomes All, so a hero with a single attribute has its class shown as All.
    const SynergyAttribute element = attributes.size() > 0 ? attributes[0] : SynergyAttribute::All;
    const SynergyAttribute cls = attributes.size() > 1 ? attributes[1] : SynergyAttribute::All;

    Write(heroDetailLevelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
    Paint(heroDetailLevelText, tier == 0 ? COLOR_PRESET::KELVARAN_LIGHT_GRAY : COLOR_PRESET::KELVARAN_COLOR_TIER[Tier(tier)]);
    if (UICharacter* figure = uiCharacter.Get()) {
        figure->SetCharacterGeneral(heroIdx, 0, false);
        figure->SetColor(level >= 1 ? Engine::Color{1, 1, 1, 1} : COLOR_PRESET::ColorPresetGray);
    }

    // At the top level there is no next tier to head for, so the bar shows the last stretch
    // instead, full. A hero at tier 7 would have tier 6 on the left dot and tier 7 on the right.
    const bool atMax = level >= CORE_CONFIG::MAX_HERO_LEVEL;
    ShowOwner(levelUpButton, !atMax);
    if (atMax) {
        Paint(heroDetailCurrentDotImage, COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[Tier(tier - 1)]);
        Paint(heroDetailNextDotImage, COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[Tier(tier)]);
        Write(heroDetailCurrentTierText, General("TIER_" + std::to_string(tier - 1)));
        Write(heroDetailNextTierText, General("TIER_" + std::to_string(tier)));
        Paint(heroDetailCurrentTierText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[Tier(tier - 1)]);
        Paint(heroDetailNextTierText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[Tier(tier)]);
        Write(heroDetailCurrentDotLevelText, std::to_string(need(tier - 1)));
        Write(heroDetailNextDotLevelText, std::to_string(need(tier)));
        Paint(heroDetailTierProgressBarFillImage, COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[Tier(tier)]);
        ScaleX(heroDetailTierProgressBarFillImage, 1.0f);
    } else {
        ShowLevelUpUsable(copies >= cost);
        // Tier 0 takes a soul colour in place of its entry in the tier table. The left dot and the
        // fill share this value so that they read as one piece.
        const Engine::Color current =
            tier == 0 ? COLOR_PRESET::KELVARAN_COLOR_SOUL[1] : COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[Tier(tier)];
        Paint(heroDetailCurrentDotImage, current);
        Paint(heroDetailNextDotImage, COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
        Write(heroDetailCurrentTierText, General("TIER_" + std::to_string(tier)));
        Write(heroDetailNextTierText, General("TIER_" + std::to_string(tier + 1)));
        // The current label keeps the light colour of its own tier.
        Paint(heroDetailCurrentTierText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[Tier(tier)]);
        Paint(heroDetailNextTierText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[Tier(tier + 1)]);
        Write(heroDetailCurrentDotLevelText, std::to_string(need(tier)));
        Write(heroDetailNextDotLevelText, std::to_string(need(tier + 1)));
        Paint(heroDetailTierProgressBarFillImage, current);
        // The fill is the part of the way from this tier's level to the next one's. If the tiers
        // began at levels 10 and 30, level 15 would give 5 / 20 = 0.25, or 144 of 576 units. A
        // span of zero gives an empty bar instead of a division by zero. There is no upper clamp,
        // so this counts on the tier being the one that belongs to the level.
        const int32_t span = need(tier + 1) - need(tier);
        ScaleX(heroDetailTierProgressBarFillImage,
               span > 0 ? std::max(0.0f, static_cast<float>(level - need(tier)) / static_cast<float>(span)) : 0.0f);
    }
    // Must follow the choice above only in level: DrawExp makes the same test for the top level
    // itself and then shows MAX.
    DrawExp(heroIdx);

    for (size_t i = 0; i < heroDetailLeaderEffectSynergyIcons.size(); ++i) {
        SynergyIcon* icon = heroDetailLeaderEffectSynergyIcons[i].Get();
        if (!icon) continue;
        // A hero with one attribute hides the second icon, so an icon left from the hero drawn
        // before does not remain.
        icon->gameObject().SetActive(i < attributes.size());
        if (i < attributes.size()) icon->SetSynergyIcon(attributes[i]);
    }
    // The power is a fraction and depends on the level alone, so one text serves both synergies:
    // 0.25 is written as 25 percent.
    const std::string power = KelvaranTools::GetLocalizedString(
        "General", "PERCENT_N", NumberFormat::Grouped(static_cast<double>(HeroManager::GetAttributePower(level)) * 100.0));
    if (SynergyIcon* icon = heroDetailElemSynergyIcon.Get()) icon->SetSynergyIcon(element);
    if (SynergyIcon* icon = heroDetailClassSynergyIcon.Get()) icon->SetSynergyIcon(cls);
    Write(heroDetailElemSynergyText, power);
    Write(heroDetailClassSynergyText, power);

    const bool owned = level >= 1;
    // -1 is a hero outside the party, 0 the leader, and a higher number another party place.
    const int32_t position = KelvaranPlayerManager::Instance().GetJoinedPos(heroIdx);
    // A hero outside the party can always be joined if owned. One in a place above 0 gets the
    // button only once the best stage reaches PARTY_OPEN_STAGE[1], and then sees join and remove
    // side by side. The leader gets neither.
    ShowOwner(joinHeroButton, owned && (position == -1 || (position > 0 && KelvaranPlayerManager::Instance().bestStage >=
                                                                               CORE_CONFIG::PARTY_OPEN_STAGE[1])));
    ShowOwner(removeHeroButton, owned && position > 0);
    Show(leaderButtonObj, owned && position == 0);
    Show(notOwnedObj, !owned);
    Show(heroDetailMemoryOfHeroWrapperObj, owned);

    // Valid indices run from 1 to the count less one; 0 is treated as outside the table. Outside
    // it the source is NoneType, the pool 0 and the base cooldown 0, so the champion table is not
    // read with a bad index.
    const bool inTable = heroIdx > 0 && heroIdx < assets.GetChampCount();
    const CharacterSourceType source = inTable ? assets.GetChampBasicStat(heroIdx).sourceType : CharacterSourceType::NoneType;
    // The key ends in the name EnumName gives, so the string table needs an entry for each source
    // type under exactly that name.
    std::string origin = General("OBTAIN_SOURCE") + " : " + General("NOT_OWNED_" + std::string(Wrenfold::Tools::EnumName(source)));
    if (source == CharacterSourceType::Summon)
        origin += " [" + General("SUMMON_POOL") + " " + std::to_string(inTable ? assets.GetHeroPoolNumber(heroIdx) : 0) + "]";
    Write(heroDetailHowToObtainText, origin);
    // The index is padded to three digits, so hero 7 is looked up as HR_007.
    Write(characterNameText, KelvaranTools::GetLocalizedString("CharacterName", fmt::format("HR_{:03}", heroIdx)));

    Write(heroDetailTierText, tier == 0 ? General("NOT_OWNED_SHORT") : General("TIER_" + std::to_string(tier)));
    Paint(heroDetailTierText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[Tier(tier)]);
    for (const auto* image : {&heroDetailBackgroundImage, &heroDetailNameBackgroundImage, &heroDetailLevelBackgroundImage})
        Paint(*image, COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[Tier(tier)]);

    // The special follows from the element and class pair, not from the hero, so heroes with the
    // same pair share one special and its description.
    const int32_t special = KelvaranAssetManager::GetHeroSpecialIdx(element, cls);
    // The hero's base cooldown is scaled by the player's multiplier: 12 at 0.9 is 10.8. The
    // pattern keeps one decimal at most and drops it for a whole number.
    const double cooldown = (inTable ? assets.GetChampBasicStat(heroIdx).spBaseCooldown : 0.0f) *
                            KelvaranSpecManager::Instance().GetPlayerOnlyBuffStat(PlayerOnlyBuff::SpecialCooldownMultiplier).ToDouble();
    Write(heroDetailSpecialCooldownText,
          KelvaranTools::GetLocalizedString("General", "SECONDS_SHORT_N", *NumberFormat::Format(cooldown, "0.#")));
    // The description takes its two arguments in this order: the element's name, then the class's
    // figure at the current tier. A translated text has to expect the same order.
    Write(heroDetailSpecialInfo,
          KelvaranTools::GetLocalizedString(
              "SelectionComment", fmt::format("SKILL_COMMENT_{:03}", special),
              KelvaranTools::GetLocalizedString("SynergyTitle", fmt::format("SYNERGY_NAME_{:03}", Wrenfold::Tools::ToInt(element))),
              *NumberFormat::Format(static_cast<double>(KelvaranHeroSpecial::GetSpecialParamByTier(Wrenfold::Tools::ToInt(cls), tier)),
                                    "#,0.#")));

    const BigDecimal holding = assets.GetPropertyPassiveSpecValue(
        PropertyType::Hero, heroIdx, std::max(1, level),
        KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, std::max(1, level) - 1));
    // The value is a multiplier in which 1 means no bonus, so 1 is taken off before it is turned
    // into a percentage: 1.25 is written as +25.
    Write(heroDetailPassivePowerText,
          General("POB_PowerMultiplier") + " +" +
              KelvaranTools::GetLocalizedString("General", "PERCENT_N", ((holding - BigDecimal::One()) * BigDecimal(100)).ToStringCompressed()));

    for (const auto& icon : _heroPassiveIcons)
        if (HeroPassiveIcon* i = icon.Get()) i->UpdateIcon(tier);
    for (const auto& row : _heroPassiveInfoIndices)
        if (HeroPassiveInfoIndex* r = row.Get()) r->UpdateIndex(heroIdx, tier);
}

// Redraws only the copies bar and the level-up button's state, so it can be called alone when just
// the copies or the level's progress have changed.
void HeroDetailPanel::DrawExp(int32_t heroIdx) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const int32_t level = holdings.GetPropertyLevel(PropertyType::Hero, heroIdx);
    const int32_t copies = holdings.GetPropertyAmount(PropertyType::Hero, heroIdx);
    // Returns before the cost is asked for, since no further level exists. The button is left
    // alone here; Draw hides it at this level.
    if (level >= CORE_CONFIG::MAX_HERO_LEVEL) {
        Write(heroDetailAmountText, "MAX");
        ScaleX(heroDetailAmountSliderImage, 1.0f);
        Paint(heroDetailAmountSliderImage, COLOR_PRESET::KELVARAN_COLOR_SOUL[1]);
        return;
    }
    const int32_t cost = HeroManager::GetAmountToLevelUp(level);
    Write(heroDetailAmountText, NumberFormat::Grouped(static_cast<int64_t>(copies)) + " / " + NumberFormat::Grouped(static_cast<int64_t>(cost)));
    // A cost of zero counts as reached, which also avoids dividing by zero. With 30 copies against
    // 40 the ratio is 0.75, or 450 of 600 units.
    const float ratio = cost > 0 ? static_cast<float>(copies) / static_cast<float>(cost) : 1.0f;
    // Only the bar is capped. With 60 copies against 40 the ratio is 1.5, the bar stops at its
    // full length, and the text still says 60 / 40.
    ScaleX(heroDetailAmountSliderImage, std::min(1.0f, ratio));
    // The colour changes at the same point at which the button becomes usable, when the copies
    // cover the cost.
    Paint(heroDetailAmountSliderImage, ratio >= 1.0f ? COLOR_PRESET::KELVARAN_COLOR_POISON[1] : COLOR_PRESET::KELVARAN_COLOR_WATER[2]);
    ShowLevelUpUsable(copies >= cost);
}

// Sets the button's response and its look together, so a greyed button does not react and a bright
// one does.
void HeroDetailPanel::ShowLevelUpUsable(bool usable) {
    Engine::Button* button = levelUpButton.Get();
    if (!button) return;
    button->interactable = usable;
    // Greyed while the copies do not reach the next level, so that the button does not invite a tap.
    ButtonLook::Paint(button->gameObject().GetComponent<Engine::Image>(), button->gameObject().GetComponentInChildren<Engine::Text>(true),
                      usable);
}

// Does not test whether the hero is owned; Draw hides the whole row for one that is not.
void HeroDetailPanel::DrawMemory(int32_t heroIdx) {
    const ItemType item = MemoryItem(heroIdx);
    const int32_t held = KelvaranPropertyManager::Instance().GetItem(item);
    for (size_t i = 0; i < heroDetailMemoryOfHeroRewardIcons.size(); ++i) {
        RewardIcon* icon = heroDetailMemoryOfHeroRewardIcons[i].Get();
        if (!icon) continue;
        // Position 1 is the dark icon, as laid out in Build. Changing the order there means
        // changing this test too.
        const bool dark = i == 1;
        icon->gameObject().SetActive(dark == (item == ItemType::DarkMemory));
        // The reward is given an amount of 0 because the number held is written in the label
        // beside the icon.
        icon->SetRewardIcon(Reward(dark ? RewardType::DarkMemory : RewardType::MemoryOfHero, mpz_class(0)));
    }
    Write(heroDetailMemoryOfHeroCountText, NumberFormat::Grouped(static_cast<int64_t>(held)));
    // Two conditions must hold: at least one item is held, and the hero's total experience is
    // still below the maximum. A full hero keeps the button disabled however many items there are.
    if (CustomButton* button = heroDetailMemoryOfHeroCustomButton.Get())
        button->SetInteractable(held > 0 && HeroManager::Instance().GetHeroCurrentTotalExp(heroIdx) < HeroManager::Instance().heroMaxExp);
}

void HeroDetailPanel::PlayLevelUpAnim() {
    Engine::GameObject* effect = heroDetailLevelUpEffectObj.Get();
    if (!effect) return;
    // The object is activated before its animation is restarted, as it is inactive from Build or
    // from HideLevelUpEffect. Restarting lets a second level-up during the burst begin it afresh.
    effect->SetActive(true);
    if (auto* anim = effect->GetComponent<Engine::TweenAnimation>()) anim->Restart();
}

// None of the Draw methods hides the effect, so a caller that switches heroes or closes the panel
// does it through this.
void HeroDetailPanel::HideLevelUpEffect() { Show(heroDetailLevelUpEffectObj, false); }

}  // namespace Kelvaran::Core
