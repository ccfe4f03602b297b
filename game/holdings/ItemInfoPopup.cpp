/*
 * Builds one reusable popup and fills it for the reward it is asked to explain. Callers reach it
 * through the openItemInfo hook, which runs OpenPopup; that hands heroes to another hook,
 * collectibles to FillCollectible and the rest to FillSimple. Texts, colours and block visibility
 * are written straight into widgets held by handles, so each opening starts from what the last one
 * left. After a fill, LayoutRoutine refits the blocks over several frames while the popup is
 * transparent, then reveals it. _layoutRoutine is non-zero during that time, and ClosePopup uses
 * it to end an unfinished layout.
 */
#include "game/holdings/ItemInfoPopup.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/common/SkillType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/DungeonType.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/data/RewardTextForms.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

using Wrenfold::Tools::EnumFromInt;
using Wrenfold::Tools::EnumName;

std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

// An unset or expired handle is skipped, so the fill methods can switch blocks without checking
// each one first.
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The colour is written on each call, not just when one is passed: a label tinted for an earlier
// reward goes back to white when the next one gives no colour.
void Write(const Engine::Handle<Engine::Text>& label, const std::string& text, Engine::Color colour = COLOR_PRESET::KELVARAN_WHITE) {
    if (Engine::Text* t = label.Get()) {
        t->text = text;
        t->color = colour;
    }
}

// Cuts at the first underscore and parses the rest, so "AB_012" gives 12. No underscore, or a rest
// that is not a number, gives no value, and the callers here turn that into 0.
std::optional<int32_t> NumberAfterUnderscore(std::string_view text) {
    const size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    return KelvaranTools::ParseInt(text.substr(underscore + 1));
}

// Joins the texts of the specs with line breaks and none at the end; an empty list gives an empty
// string.
std::string Lines(const std::vector<SpecBuff>& specs, bool firstOnly) {
    std::string text;
    // With firstOnly the loop stops as soon as i reaches 1, so at most the first spec is written.
    for (size_t i = 0; i < specs.size() && !(firstOnly && i > 0); ++i) {
        if (i > 0) text += "\n";
        text += KelvaranSpecManager::GetSpecString(specs[i]);
    }
    return text;
}

// One row of the simple kinds: what the popup shows for them (how to obtain as a key, none for some).
struct SimpleInfo {
    // The first four texts are final when stored, with icon being a sprite name; howToObtain is
    // still a localization key, and an empty one hides its block.
    std::string tier, name, icon, description, howToObtain;
    // Rows that leave out the last initializer get this white, so just the kinds with a colour of
    // their own have to name one.
    Engine::Color nameColour = COLOR_PRESET::KELVARAN_WHITE;
};

std::string KindName(RewardType type) { return std::string(EnumName(type)); }

}  // namespace

ItemInfoPopup& ItemInfoPopup::Build(Engine::Transform& parent) {
    return Engine::UIFactory::Stretched(parent, "ItemInfoPopup").AddComponent<ItemInfoPopup>();
}

void ItemInfoPopup::LinkTo(HoldingsLinks& links) {
    // The callback holds a handle instead of a raw pointer, so a call made after the popup is gone
    // does nothing. The assignment replaces an earlier openItemInfo, so the popup linked last is
    // the one that opens.
    links.openItemInfo = [self = Engine::Handle<ItemInfoPopup>(this)](RewardType type, const std::string& extra) {
        if (ItemInfoPopup* popup = self.Get()) popup->OpenPopup(type, extra);
    };
}

void ItemInfoPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({900, 1200});
    // popupObj is dereferenced without a check here, so the base OnCreate and BuildFrame have to
    // run first.
    canvasGroup = &popupObj.Get()->AddComponent<Engine::CanvasGroup>();
    // Each block gets a vertical fitter, so the height passed in is just a starting size that the
    // layout passes replace with the preferred one. The y value is the block's anchor inside the
    // panel.
    auto block = [&panel](const char* name, float y, float height) -> Engine::GameObject& {
        Engine::GameObject& object = UIFactory::Box(panel, name, {0.5f, y}, {860, height});
        object.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
        return object;
    };
    auto text = [](Engine::GameObject& under, const char* name, float font) {
        return Engine::Handle<Engine::Text>(&UIFactory::AddText(UIFactory::Box(under.transform(), name, {0.5f, 0.5f}, {840, 50}), "", font));
    };
    Engine::GameObject& header = block("Header", 0.9f, 140);
    tierText = text(header, "TierText", 28);
    nameText = &UIFactory::AddText(UIFactory::Box(header.transform(), "NameText", {0.5f, 0.2f}, {840, 60}), "", 38);
    Engine::GameObject& iconBackground = UIFactory::Box(panel, "IconBackground", {0.5f, 0.72f}, {200, 200});
    UIFactory::AddImage(iconBackground, "kelvaran_square", Engine::Color{1, 1, 1, 1}, false);
    iconBackgroundObj = &iconBackground;
    iconImage = &UIFactory::AddImage(UIFactory::Box(iconBackground.transform(), "Icon", {0.5f, 0.5f}, {170, 170}), "",
                                     Engine::Color{1, 1, 1, 1}, false);
    // Takes the same place and size as IconBackground, so the two must not be shown together:
    // FillSimple shows the background and hides this icon, FillCollectible does the reverse.
    propertyIcon = &PropertyIcon::Build(panel, "PropertyIcon", {0.5f, 0.72f}, {200, 200});
    Engine::GameObject& synergy = UIFactory::Box(panel, "SynergyIcons", {0.8f, 0.72f}, {120, 60});
    synergyIconsObj = &synergy;
    attributeIcon = &UIFactory::Box(synergy.transform(), "AttributeIcon", {0.25f, 0.5f}, {56, 56}).AddComponent<SynergyIcon>();
    classIcon = &UIFactory::Box(synergy.transform(), "ClassIcon", {0.75f, 0.5f}, {56, 56}).AddComponent<SynergyIcon>();
    Engine::GameObject& level = block("LevelLine", 0.62f, 50);
    levelObj = &level;
    levelText = text(level, "LevelText", 30);
    Engine::GameObject& count = block("CountBar", 0.57f, 40);
    countBarObj = &count;
    // 600 is the width of a full bar; FillCollectible shortens it by scaling x and leaves the size
    // alone.
    countFill = &UIFactory::AddImage(UIFactory::Box(count.transform(), "Fill", {0.5f, 0.5f}, {600, 36}), "gauge",
                                     Engine::Color{1, 1, 1, 1}, false);
    countText = text(count, "CountText", 26);
    Engine::GameObject& cooldown = block("CooldownLine", 0.52f, 40);
    cooldownObj = &cooldown;
    cooldownText = text(cooldown, "CooldownText", 26);
    Engine::GameObject& descTitle = block("DescriptionTitle", 0.46f, 50);
    descriptionTitleObj = &descTitle;
    descriptionTitleText = text(descTitle, "DescriptionTitleText", 30);
    Engine::GameObject& description = block("Description", 0.36f, 160);
    descriptionText = text(description, "DescriptionText", 28);
    Engine::GameObject& holding = block("HoldingEffect", 0.24f, 120);
    holdingEffectObj = &holding;
    holdingEffectText = text(holding, "HoldingEffectText", 28);
    heroPassiveObj = &block("HeroPassive", 0.16f, 80);
    Engine::GameObject& obtain = block("HowToObtain", 0.08f, 100);
    howToObtainObj = &obtain;
    howToObtainText = text(obtain, "HowToObtainText", 26);
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-50, -50}, [this] { ClosePopup(); });
    // Runs after the blocks are built because the layout passes refit just what is in this list; a
    // block added below this loop would keep its starting height.
    for (Engine::ContentSizeFitter* fitter : popupObj.Get()->GetComponentsInChildren<Engine::ContentSizeFitter>(true)) {
        fitters.emplace_back(fitter);
    }
}

// The switch turns the kind into a SimpleInfo row and the tail below writes that row to the
// widgets, so a new kind needs just a case. Rewards are made with amount 0, since they serve only
// to look up the name text.
bool ItemInfoPopup::FillSimple(RewardType type, const std::string& info) {
    const auto value = static_cast<int32_t>(type);
    const std::string kind = KindName(type);
    // Text keys come from the enum name: a kind named Gem reads "ITEM_INFO_Gem" and
    // "HOW_TO_OBTAIN_INFO_Gem". Renaming an enumerator therefore changes which texts are found.
    const std::string itemInfo = General("ITEM_INFO_" + kind);
    const std::string obtain = "HOW_TO_OBTAIN_INFO_" + kind;
    SimpleInfo row;
    switch (type) {
        case RewardType::Gem:
            row = {General("MONETARY"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "GEM", itemInfo, obtain,
                   COLOR_PRESET::KELVARAN_COLOR_GEM};
            break;
        case RewardType::QuestionMark:
            row = {"", RewardTextForms::GetRewardText(Reward(type, 0, info)), "Icon_QuestionMark", General("ITEM_INFO_QuestionMark"), ""};
            break;
        // Here info does three jobs: it goes into the reward text, names the sprite, and with
        // "_INFO" added is the key of the description.
        case RewardType::RandomProperty:
            row = {"", RewardTextForms::GetRewardText(Reward(type, 0, info)), info, General(info + "_INFO"), ""};
            break;
        case RewardType::MonthlyPassTicket:
            row = {General("ETC"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "MonthlyPassTicket", itemInfo, obtain};
            break;
        case RewardType::GoldPack:
            row = {General("GOLD_PACK"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "GoldPack_" + info,
                   KelvaranTools::GetLocalizedString("General", "ITEM_INFO_GoldPack", info), ""};
            break;
        case RewardType::HonorBox:
            row = {"", General("HONOR_BOX_" + info), "HonorBox_" + info, General("ITEM_INFO_HonorBox" + info), ""};
            break;
        case RewardType::Buff: {
            const HoldingsLinks& links = HoldingsLinks::Current();
            // An unset hook counts as no booster, and an unset adLevel below counts as level 1, so
            // the text can be built before the hooks are linked.
            const bool booster = links.isBoosterOn && links.isBoosterOn();
            // The spec is a fraction and the text shows a percentage: 0.5 becomes 50.
            const double percent = KelvaranSpecManager::GetAdBuffSpec(links.adLevel ? links.adLevel() : 1) * 100.0;
            const std::string key = std::string(booster ? "ITEM_INFO_BOOSTER_" : "ITEM_INFO_") + "BUFF_" + info;
            row = {General("BUFF"), General("BUFF_" + info), "Buff_" + info,
                   KelvaranTools::GetLocalizedString("General", key, NumberFormat::Format(percent, "#,0").value_or("")), ""};
            break;
        }
        case RewardType::DungeonKey: {
            // The text key uses the dungeon's enum name while the sprite uses its number. If info
            // is not a number, the name stays empty and the sprite becomes "DungeonKey_0".
            const auto number = KelvaranTools::ParseInt(info);
            const auto dungeon = number ? EnumFromInt<DungeonType>(*number) : std::nullopt;
            const std::string dungeonName = dungeon ? std::string(EnumName(*dungeon)) : std::string();
            row = {General("DUNGEON_KEY"), General("DUNGEON_KEY_" + dungeonName), "DungeonKey_" + std::to_string(number.value_or(0)),
                   itemInfo, obtain};
            break;
        }
        // Differs from the group below in one point: the tier line stays empty instead of saying
        // "ETC".
        case RewardType::HonorMedal:
            row = {"", RewardTextForms::GetRewardText(Reward(type, 0, info)), "Item_" + kind, itemInfo, obtain};
            break;
        case RewardType::TraitPoint:
        case RewardType::MemoryOfHero:
        case RewardType::FarmingChest:
        case RewardType::SoulFire:
        case RewardType::SoulPowder:
        case RewardType::DarkMemory:
            row = {General("ETC"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "Item_" + kind, itemInfo, obtain};
            break;
        case RewardType::Gold:
        case RewardType::Diamond:
        case RewardType::DarkStone:
        case RewardType::HeroCrystal:
        case RewardType::RelicFragment:
        case RewardType::Feather:
        case RewardType::RuneSummonStone:
        case RewardType::RunePowder:
        case RewardType::DarkCube:
            // Subtracting 16 turns the reward value into the currency's own number, the reverse of
            // the +16 in KelvaranPropertyManager::EarnMonetary. A value of 17 gives sprite
            // "MON_001" and colour 1. A kind added to this group must have a value of at least 16
            // and an entry in the colour table, because the index is not checked.
            row = {General("MONETARY"), RewardTextForms::GetRewardText(Reward(type, 0, info)), fmt::format("MON_{:03}", value - 16),
                   itemInfo, obtain, COLOR_PRESET::KELVARAN_MONETARY_TEXT[static_cast<size_t>(value - 16)]};
            break;
        case RewardType::AdCount:
            row = {"", RewardTextForms::GetRewardText(Reward(type, 0, info)), "AdCount", General("ITEM_INFO_AdCount"), ""};
            break;
        case RewardType::Rune: {
            // Without a number in info the rune index is 0, and without the hooks tier and type
            // are 0 too, so the row is still filled.
            const int32_t runeIdx = NumberAfterUnderscore(info).value_or(0);
            const HoldingsLinks& links = HoldingsLinks::Current();
            const int32_t tier = links.runeTier ? links.runeTier(runeIdx) : 0;
            const int32_t typeInt = links.runeTypeInt ? links.runeTypeInt(runeIdx) : 0;
            row = {KelvaranTools::GetLocalizedString("General", "TIER_TEXT_Rune", General("TIER_" + std::to_string(tier))),
                   KelvaranTools::GetLocalizedString("PropertyName", info),
                   KelvaranAssetManager::GetRuneIconName(tier, typeInt),
                   General("ITEM_INFO_Rune"), "HOW_TO_OBTAIN_INFO_Rune"};
            // Written here because the tier line needs the tier's colour, which the row cannot
            // carry. Just the colour index is clamped: tier 9 would take colour 7 but still look
            // up "TIER_9".
            Write(tierText, row.tier, COLOR_PRESET::KELVARAN_COLOR_TIER[static_cast<size_t>(std::clamp(tier, 0, 7))]);
            break;
        }
        case RewardType::SkillPack:
            row = {General("SKILL"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "PRD", General("ITEM_INFO_SkillPack"), ""};
            break;
        case RewardType::Routine:
            row = {General("ETC"), RewardTextForms::GetRewardText(Reward(type, 0, info)), "PRD", General("ITEM_INFO_Routine"), ""};
            break;
        case RewardType::Etc: {
            const std::string prefix = info.substr(0, 3);
            // The four prefixes mark shop products, which have a name of their own but share one
            // description per prefix: "PPL_01" reads "PPL_01" and "PPL_INFO" from Shop. Another
            // info such as "Box" reads "ITEM_NAME_Box" from Shop and "ITEM_INFO_Box" from General.
            const bool product = prefix == "PPL" || prefix == "PPS" || prefix == "PPH" || prefix == "PRD";
            const auto& hasIcon = HoldingsLinks::Current().hasIcon;
            row = {General("PRODUCT"), KelvaranTools::GetLocalizedString("Shop", product ? info : "ITEM_NAME_" + info),
                   hasIcon && hasIcon(info) ? info : "PRD",
                   product ? KelvaranTools::GetLocalizedString("Shop", prefix + "_INFO") : General("ITEM_INFO_" + info), ""};
            break;
        }
        default:
            // Leaves before a widget has been touched; OpenPopup answers false by closing the
            // popup.
            return false;
    }
    // A rune has already written its coloured tier line; writing it again would turn it white.
    if (type != RewardType::Rune) Write(tierText, row.tier);
    Write(nameText, row.name, row.nameColour);
    if (Engine::Image* icon = iconImage.Get()) icon->spriteName = row.icon;
    Write(descriptionText, row.description);
    Show(howToObtainObj, !row.howToObtain.empty());
    // The label is emptied as well as hidden when there is no key, so General is not asked for an
    // empty one.
    Write(howToObtainText, row.howToObtain.empty() ? std::string() : General(row.howToObtain));
    Show(iconBackgroundObj, true);
    for (const auto* hidden : {&synergyIconsObj, &levelObj, &countBarObj, &descriptionTitleObj, &holdingEffectObj, &heroPassiveObj}) {
        Show(*hidden, false);
    }
    if (PropertyIcon* icon = propertyIcon.Get()) icon->gameObject().SetActive(false);
    return true;
}

// Takes kind and index from the id, then reads copies and level from the property manager. Skills
// fill their own set of texts and return early; weapons, armour, relics and wings run on to the
// end.
void ItemInfoPopup::FillCollectible(const std::string& info) {
    const auto [kind, index] = KelvaranPropertyManager::GetPropertyTypeAndIdx(info);
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t copies = holdings.GetPropertyAmount(kind, index);
    const int32_t level = holdings.GetPropertyLevel(kind, index);
    // An item at level 0 has no effects yet, so its effect texts are worked out for level 1. The
    // level label below still shows the real 0.
    const int32_t shownLevel = std::max(1, level);
    // Level 0 can be passed because GetPropertyTier looks at the level for heroes alone, and
    // OpenPopup never sends a hero here.
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(kind, index, 0);
    const size_t tierIdx = static_cast<size_t>(std::clamp(tier, 0, 7));
    // Reads rewardType, not a parameter, so OpenPopup has to store the type before calling this
    // method.
    Write(tierText, KelvaranTools::GetLocalizedString("General", "TIER_TEXT_" + KindName(rewardType), General("TIER_" + std::to_string(tier))),
          COLOR_PRESET::KELVARAN_COLOR_TIER[tierIdx]);
    Show(iconBackgroundObj, false);
    if (PropertyIcon* icon = propertyIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetIcon(info, false, false);
    }
    Show(levelObj, true);
    Write(levelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
    Show(countBarObj, true);
    const int32_t needed = KelvaranAssetManager::GetUpgradeCount(level, Kelvaran::CORE_CONFIG::MaxPropertyLevel(kind));
    // Falls back to plain digits if the formatter gives nothing, so the count never goes blank.
    auto thousands = [](int64_t v) { return NumberFormat::Format(v, "#,0").value_or(std::to_string(v)); };
    Write(countText, thousands(copies) + " / " + thousands(needed));
    if (Engine::Image* fill = countFill.Get()) {
        // With 3 copies of 12 needed the bar is a quarter full; 15 of 12 stops at 1. A cost of 0
        // or less counts as full, which also avoids dividing by zero.
        fill->gameObject().transform().localScale.x = needed <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(copies) / static_cast<float>(needed));
        fill->color = copies < needed ? COLOR_PRESET::KELVARAN_COLOR_WATER[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[1];
    }
    Show(descriptionTitleObj, true);
    Show(holdingEffectObj, true);
    Show(heroPassiveObj, false);
    Show(howToObtainObj, false);
    const bool skill = kind == PropertyType::BasicSkill || kind == PropertyType::ActiveSkill;
    if (skill) {
        const SkillType skillType = kind == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        // Index 0 means no skill, and the upper bound keeps GetIdleSkillInfo from being called for
        // an index past the skill table.
        const bool known = index > 0 && index < assets.GetIdleSkillCount(skillType);
        // Skill texts are keyed by the mapped index, not the collectible's own: a mapped index of
        // 7 reads "SKILL_NAME_007", an unknown skill "SKILL_NAME_000".
        const int32_t mapped = known ? assets.GetIdleSkillInfo(skillType, index).mappedSkillIndex : 0;
        Write(nameText, KelvaranTools::GetLocalizedString("SelectionTitle", fmt::format("SKILL_NAME_{:03}", mapped)));
        Show(synergyIconsObj, true);
        if (known) {
            const auto attributes = assets.GetIdleSkillInfo(skillType, index).attributes;
            // The order of the list carries meaning: place 0 goes to the attribute icon and place
            // 1 to the class icon.
            if (attributes.size() > 0) attributeIcon.Get()->SetSynergyIcon(attributes[0]);
            if (attributes.size() > 1) classIcon.Get()->SetSynergyIcon(attributes[1]);
        }
        const auto& dockSkill = HoldingsLinks::Current().dockSkill;
        // This skill hides the bool of the same name, so the test below asks whether a definition
        // was found, not whether the item is a skill.
        const std::optional<KelvaranSkill> skill = index > 0 && dockSkill ? dockSkill(skillType, index) : std::nullopt;
        if (skill) {
            const KelvaranSkill& definition = *skill;
            // The base cooldown is scaled twice, by the skill's own multiplier and by the player's
            // stat: 10 seconds x 0.9 x 0.8 shows as 7.2. The format drops an empty decimal, so 8.0
            // shows as 8.
            const double cooldown = definition.skillCooldown * definition.skillCooldownMultiplier *
                                    KelvaranSpecManager::Instance().GetPlayerSkillStat(static_cast<int32_t>(skillType), definition.referenceIdx,
                                                                                       SkillStatType::SkillCooldownMultiplier);
            Show(cooldownObj, true);
            Write(cooldownText, KelvaranTools::GetLocalizedString("General", "SECONDS_SHORT_N", NumberFormat::Format(cooldown, "0.#").value_or("")));
            // The multiplier is turned into a percentage before formatting, so 12.5 reads "1,250".
            const double power = KelvaranSpecManager::GetSkillPowerMultiplier(definition.power, level) * 100.0;
            Write(descriptionTitleText, KelvaranTools::GetLocalizedString("General", "POWER_OF", NumberFormat::Format(power, "#,0.##").value_or("")));
        }
        Write(descriptionText, KelvaranTools::GetLocalizedString("SelectionComment", fmt::format("SKILL_COMMENT_{:03}", mapped)));
        Write(holdingEffectText, Lines(assets.GetPropertyPassiveSpecsWithLevel(kind, index, shownLevel, true), true));
        // Without this return the equipment texts below would overwrite the skill's name, title
        // and description.
        return;
    }
    // Weapons and armour list just their first effect; relics and wings list each one on its own
    // line.
    const bool firstOnly = kind == PropertyType::Weapon || kind == PropertyType::Armor;
    // The id is rebuilt from kind and index so that the key has three digits: "EW_7" is looked up
    // as "EW_007".
    Write(nameText, KelvaranTools::GetLocalizedString("PropertyName", KelvaranPropertyManager::GetPropertyIdByIdx(kind, index)));
    // An earlier opening for a skill may have left these two blocks on.
    Show(synergyIconsObj, false);
    Show(cooldownObj, false);
    Write(descriptionTitleText, General("EQUIP_EFFECT"));
    Write(descriptionText, Lines(assets.GetPropertyEquipSpecsWithLevel(kind, index, shownLevel), firstOnly));
    Write(holdingEffectText, Lines(assets.GetPropertyPassiveSpecsWithLevel(kind, index, shownLevel, true), firstOnly));
}

void ItemInfoPopup::OpenPopup(RewardType type, const std::string& info) {
    if (type == RewardType::Hero) {
        // Heroes leave before the popup is pushed on the stack, so nothing has to be closed again.
        // An id without a number opens hero 0.
        if (auto& open = HoldingsLinks::Current().openHeroDetail) open(NumberAfterUnderscore(info).value_or(0));
        return;
    }
    UIManager::Instance().PushToUIStack(*this);
    BringToFront();
    if (Engine::GameObject* obj = popupObj.Get()) obj->SetActive(true);
    // The popup has to be active for its layout to run, so it is hidden by alpha instead;
    // LayoutRoutine sets it back to 1 when done.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    extraInfo = info;
    rewardType = type;
    const auto value = static_cast<int32_t>(type);
    // Relies on the enum keeping the collectible kinds in one unbroken run from SkillBasic to
    // Wing; a new value inside that run would be sent to FillCollectible.
    const bool collectible = value >= static_cast<int32_t>(RewardType::SkillBasic) && value <= static_cast<int32_t>(RewardType::Wing);
    // FillCollectible returns nothing, so the comma expression makes it count as filled.
    const bool filled = collectible ? (FillCollectible(info), true) : FillSimple(type, info);
    if (!filled) {  // packages and kinds it does not explain: shut again at once, silently
        ClosePopup(false);
        return;
    }
    RestartLayoutRoutine();
}

void ItemInfoPopup::ClosePopup(bool playSound) {
    // A close during the layout ends it, so it neither shows the popup again nor leaves the overlay up.
    if (_layoutRoutine != 0) {
        StopRoutine(_layoutRoutine);
        _layoutRoutine = 0;
        UIManager::Instance().IsLoading(false, 0.75f);
        // The routine may have been stopped during the frame in which it holds the object switched
        // off, so the object is turned on before the base class closes it.
        if (Engine::GameObject* obj = popupObj.Get()) obj->SetActive(true);
    }
    KelvaranPopup::ClosePopup(playSound);
}

void ItemInfoPopup::RestartLayoutRoutine() {
    // Opening another reward during a layout would otherwise leave two routines switching the same
    // object off and on.
    if (_layoutRoutine != 0) StopRoutine(_layoutRoutine);
    _layoutRoutine = StartRoutine(LayoutRoutine());
}

// Waits for nine frame ends in all, two in each of the four passes and one after them, with the
// loading overlay up and the popup transparent throughout.
Engine::Routine ItemInfoPopup::LayoutRoutine() {
    UIManager::Instance().IsLoading(true, 0.75f);
    auto fit = [this] {
        for (auto& fitter : fitters) {
            // Handles are checked on each use because a fitter may have gone since OnCreate
            // collected it.
            if (Engine::ContentSizeFitter* f = fitter.Get()) f->SetLayoutVertical();
        }
    };
    for (int32_t pass = 0; pass < kLayoutPasses; ++pass) {
        co_await Engine::EndOfFrame();
        fit();
        // The object stays off for one whole frame and the fitters run again once it is back on,
        // so each pass fits both before and after the switch.
        popupObj.Get()->SetActive(false);
        co_await Engine::EndOfFrame();
        popupObj.Get()->SetActive(true);
        fit();
    }
    co_await Engine::EndOfFrame();
    UIManager::Instance().IsLoading(false, 0.75f);
    // Sound, alpha and opening animations wait for the last pass, so the player sees the finished
    // layout and not the steps towards it.
    PlayOpenSound();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
    for (auto& anim : openAnims) {
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
    }
    // Cleared last, so isLayingOut holds until the popup is shown. Left set, it would make the
    // next ClosePopup stop a finished routine and take the overlay down again.
    _layoutRoutine = 0;
}

}  // namespace Kelvaran::Core
