/*
 * Runs the collection book: its tabs, the levels of all entries, the modifiers they give,
 * upgrading, and the badges that point to possible upgrades. The levels live in
 * collectionLevelList, one list per type with an unused entry 0, and each entry's modifier is
 * registered with KelvaranSpecManager under its own key. A single set of rows serves all tabs:
 * ActivateTab rebinds it, so the rows speak for the focused tab only, while other tabs are judged
 * from the table. The tab badges double as state, because IsTabNotified asks whether a badge is
 * shown; they have to be refreshed before anything picks a tab by them.
 */
#include "game/heroes/CollectionPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/HeroesUi.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/MotionRoutines.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

// Makes no range check, so a value from outside the enum has to be turned away first, as many
// callers do with IsDefined.
size_t Index(CollectionType type) { return static_cast<size_t>(Wrenfold::Tools::ToInt(type)); }

// Entries per type: the table's count plus the unused entry 0; unknown before the table is read.
std::optional<size_t> TableLength(CollectionType type) {
    // With a count of 30 the length is 31, so that entry 30 sits at index 30. No value tells
    // FitList to leave a list's length alone.
    const int32_t count = CORE_CONFIG::COLLECTION_COUNT[Index(type)];
    if (count <= 0) return std::nullopt;
    return static_cast<size_t>(count) + 1;
}

using namespace HeroesUi;

// In the order of CollectionType, since Index(type) picks from it. Each word completes two text
// keys, COLLECTION_TAB_ for the button and TITLE_COLLECTION_ for the heading.
constexpr std::array<const char*, CollectionPopup::kTabCount> kTabTitles = {"HERO", "SKILL", "EQUIPMENT", "RELIC", "WING"};
constexpr float kTabLabelSize = 32.0f;

int32_t BestStage() { return KelvaranPlayerManager::Instance().bestStage; }

}  // namespace

// ---- building, opening, closing ----------------------------------------------------------------

void CollectionPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    using Engine::UIFactory;
    Engine::Transform& panel = BuildFrame({1000.0f, 1700.0f});
    titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.97f}, {700, 70}), "", 40);
    for (int32_t tab = 0; tab < kTabCount; ++tab) {
        const auto t = static_cast<size_t>(tab);
        // The callback captures tab by value, because the loop variable is gone by the time of a
        // click.
        Engine::Button& button = UIFactory::MakeButton(panel, fmt::format("TabButton{}", tab), {0.5f, 0.9f}, {190, 90},
                                                       UIFactory::RowOffset(t, kTabCount, 196), "",
                                                       [this, tab] { OnClickTabButton(tab); });
        labels.AddButtonLabel(button, std::string("COLLECTION_TAB_") + kTabTitles[t]);
        // The five names at one size: a name too long for the narrow tab takes two lines (at a long
        // word's soft hyphen) rather than a smaller size.
        if (Engine::Transform* label = button.transform().Find("Label"))
            label->gameObject().GetComponent<Engine::Text>()->fontSize = kTabLabelSize;
        tabButtons[t] = &button;
        tabFocusedObjs[t] = &UIFactory::Box(button.transform(), "Focused", {0.5f, 0.5f}, {190, 90});
        UIFactory::AddImage(*tabFocusedObjs[t], "focus_frame", Engine::Color{1, 1, 1, 1}, false);
        // Moved to the front of the sibling order so that the frame is drawn behind the label,
        // which was added before it.
        tabFocusedObjs[t]->transform().SetAsFirstSibling();
        tabNotifications[t] = &KelvaranNotification::BuildOnTopEdge(button.transform(), "Notification");
        tabNotifications[t]->SetNotiType(NotificationType::Normal);
        // A page holds only its tab's upgrade-all button. The rows hang in the list below, outside
        // the pages, because all tabs share them.
        tabPages[t] = &UIFactory::Stretched(panel, fmt::format("TabPage{}", tab));
        Engine::Button& all = UIFactory::MakeButton(tabPages[t]->transform(), fmt::format("UpgradeAllButton{}", tab), {0.8f, 0.04f},
                                                    {300, 90}, {}, "",
                                                    [this, tab] { OnClickUpgradeAllButton(tab); });
        labels.AddButtonLabel(all, "UPGRADE_ALL");
        tabUpgradeAllButtons[t] = &all;
        // Stays hidden until a badge check finds something to upgrade in this tab.
        all.gameObject().SetActive(false);
    }
    // The cover is a button of its own on top of the tab button, so a click on a locked tab
    // reaches onClick, which shows a toast, and not the tab switch.
    const auto lock = [&](int32_t tab, const char* name, Engine::Handle<Engine::GameObject>& obj, Engine::Handle<Engine::Text>& text,
                          void (CollectionPopup::*onClick)()) {
        Engine::Button& cover = UIFactory::MakeButton(tabButtons[static_cast<size_t>(tab)]->transform(), name, {0.5f, 0.5f}, {190, 90}, {},
                                                      "", [this, onClick] { (this->*onClick)(); });
        obj = &cover.gameObject();
        text = &UIFactory::AddText(UIFactory::Stretched(cover.transform(), "StageText"), "", 26);
    };
    // The numbers 3 and 4 are the positions of Relic and Wing in kTabTitles, and have to change
    // along with that order.
    lock(3, "RelicTabLocked", relicTabLockedObj, relicTabLockedText, &CollectionPopup::OnClickRelicLockedButton);
    lock(4, "WingTabLocked", wingTabLockedObj, wingTabLockedText, &CollectionPopup::OnClickWingLockedButton);

    // As many rows as the longest type needs, since the rows are shared: counts of 20, 45 and 30
    // give 45. The counts have to be loaded by now, because rows are made nowhere else in this
    // class.
    int32_t rows = 0;
    for (int32_t count : CORE_CONFIG::COLLECTION_COUNT) rows = std::max(rows, count);
    // Below the tabs (their foot 1449 above the panel's) down to above the upgrade-all buttons (their top
    // 154 above it), the shown rows one below another.
    constexpr Engine::Vector2 kListView{960, 1260};
    constexpr float kListFoot = 170.0f;
    Engine::GameObject& content = Engine::ScrollList::Build(panel, "CollectionIndices", {0.5f, 0.0f}, kListView, CollectionIndex::kSpacing,
                                                            Engine::ScrollList::Centred(kListView.x, CollectionIndex::kSize.x));
    Engine::ScrollRect* scroll = Engine::ScrollList::ViewOf(content);
    Engine::RectTransform::Of(scroll->gameObject()).anchoredPosition.y = kListFoot;
    scrollRect = scroll;
    collectionIndicesWrapperObj = &content;
    for (int32_t r = 0; r < rows; ++r)
        _collectionIndices.emplace_back(&CollectionIndex::Build(content.transform(), *this, r, {0.5f, 1.0f}));
    noEntryObj = &UIFactory::Box(panel, "NoEntry", {0.5f, 0.6f}, {800, 80});
    labels.Add(UIFactory::AddText(*noEntryObj, "", 32), "CANNOT_USE_YET");
    noEntryObj->SetActive(false);
    PopupCloseButton::Build(panel, {0.95f, 0.97f}, {80, 80}, {}, [this] { ClosePopup(true); });
}

// This badge hangs on an entry button handed in from outside the popup's own frame. It starts
// hidden until UpdateMainNotification finds a tab with a badge.
void CollectionPopup::BuildMainNotification(Engine::Transform& entryButton) {
    mainNotification = &KelvaranNotification::Build(entryButton, "Notification");
    mainNotification->SetNotiType(NotificationType::Normal);
    mainNotification->gameObject().SetActive(false);
}

bool CollectionPopup::IsTabLocked(CollectionType type) const {
    // Reaching the unlock stage is enough: with an unlock stage of 50, a best stage of 49 is
    // locked and 50 is open.
    if (type == CollectionType::Relic) return BestStage() < CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0];
    if (type == CollectionType::Wing) return BestStage() < CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0];
    return false;
}

void CollectionPopup::OpenPopup() {
    KelvaranPopup::OpenPopup(true, true);
    const auto lockTab = [this](CollectionType type, const Engine::Handle<Engine::GameObject>& cover,
                                const Engine::Handle<Engine::Text>& text, int32_t stage) {
        // Worked out at every opening, since the best stage may have risen since the last one.
        const bool locked = IsTabLocked(type);
        Show(cover, locked);
        Write(text, std::to_string(stage));
        if (Engine::Button* button = tabButtons[Index(type)].Get()) button->interactable = !locked;
    };
    lockTab(CollectionType::Relic, relicTabLockedObj, relicTabLockedText, CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0]);
    lockTab(CollectionType::Wing, wingTabLockedObj, wingTabLockedText, CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0]);
    // The first tab with a badge wins, in tab order. Without any badge the book opens on the tab
    // focused last.
    for (int32_t tab = 0; tab < kTabCount; ++tab) {
        if (IsTabNotified(static_cast<CollectionType>(tab))) {
            ActivateTab(static_cast<CollectionType>(tab));
            return;
        }
    }
    ActivateTab(currentFocusedTabType);
}

void CollectionPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    // Types marked by EnqueueNotiInspection are looked at here, once, when the book closes.
    CheckNotiLevelChangedCollectionType();
}

void CollectionPopup::OnClickRelicLockedButton() {
    UIManager::ShowLockedStageToast(CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0]);
}

void CollectionPopup::OnClickWingLockedButton() {
    UIManager::ShowLockedStageToast(CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0]);
}

int32_t CollectionPopup::TypeCount() {
    // A loaded count larger than the enum is cut to it, so that later casts to CollectionType stay
    // valid. Before the count is loaded, the enum's own size is used.
    const int32_t loaded = CORE_CONFIG::COLLECTION_TYPES;
    return loaded > 0 ? std::min(loaded, Wrenfold::Tools::EnumCount<CollectionType>()) : Wrenfold::Tools::EnumCount<CollectionType>();
}

std::vector<std::vector<int32_t>> CollectionPopup::GetNewCollectionLevelList() {
    std::vector<std::vector<int32_t>> list;
    for (int32_t t = 0; t < TypeCount(); ++t) {
        // One place more than the count, because entries are numbered from 1. While a count is
        // still 0, the list holds just the unused entry 0.
        list.emplace_back(static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(t)]) + 1, 0);
    }
    return list;
}

CollectionType CollectionPopup::GetPropertyTypeByCollectionType(PropertyType propertyType) {
    switch (propertyType) {
        case PropertyType::Weapon:
        case PropertyType::Armor:
            return CollectionType::Equipment;
        case PropertyType::Relic:
            return CollectionType::Relic;
        case PropertyType::Wing:
            return CollectionType::Wing;
        case PropertyType::Hero:
            return CollectionType::Hero;
        // Every property type without a case above counts as Skill, so a newly added type lands
        // there unless it gets its own case.
        default:
            return CollectionType::Skill;
    }
}

std::string CollectionPopup::GetCollectionSpecKey(CollectionType type, int32_t idx) {
    // The key carries the type and the entry but not the level, so a raised level is registered
    // under the key already in use. The number is padded to three digits: entry 7 ends in _007.
    return fmt::format("COL_{}_{:03}", Wrenfold::Tools::EnumName(type), idx);
}

// A saved or downloaded list longer than the table, or with levels past an entry's largest level,
// would register modifiers the book does not have.
void CollectionPopup::FitList(CollectionType type, std::vector<int32_t>& list) const {
    if (const auto length = TableLength(type)) {
        if (list.size() > *length) {
            KelvaranTools::LogWarning(fmt::format("Collection {}: {} levels for {} entries, the rest dropped",
                                                  Wrenfold::Tools::EnumName(type), list.size() - 1, *length - 1));
        }
        // A list that is too short, such as one saved before entries were added, is filled up with
        // level 0.
        list.resize(*length, 0);
    }
    // Entry 0 has to exist and stay at zero even when the table is not yet read, since the real
    // entries start at 1.
    if (list.empty()) list.push_back(0);
    list[0] = 0;
    for (size_t idx = 1; idx < list.size(); ++idx) {
        const CollectionInfo* info = Info(type, static_cast<int32_t>(idx));
        // With a largest level of 10, a stored 14 becomes 10 and a stored -2 becomes 0. Without a
        // table entry the level itself is the upper bound, so 14 is kept and only the negative one
        // is raised. The inner max calls keep the upper bound from falling below 0, which
        // std::clamp does not allow.
        const int32_t clamped = std::clamp(list[idx], 0, info ? std::max(0, info->maxLevel) : std::max(0, list[idx]));
        if (clamped != list[idx]) {
            KelvaranTools::LogWarning(fmt::format("Collection {} entry {}: level {} held at {}",
                                                  Wrenfold::Tools::EnumName(type), idx, list[idx], clamped));
            list[idx] = clamped;
        }
    }
}

void CollectionPopup::ApplyAllOfType(CollectionType type) {
    const auto& list = collectionLevelList[Index(type)];
    for (size_t idx = 1; idx < list.size(); ++idx) ApplyCollectionSpec(type, static_cast<int32_t>(idx));
}

void CollectionPopup::SetCollectionLevel(std::vector<std::vector<int32_t>> lst, bool applySpec, bool isTrigger) {
    const auto types = static_cast<size_t>(TypeCount());
    // Brings the outer list to exactly one list per type. Those added empty get their length from
    // FitList.
    if (lst.size() > types) lst.resize(types);
    while (lst.size() < types) lst.emplace_back();
    for (size_t t = 0; t < lst.size(); ++t) FitList(static_cast<CollectionType>(t), lst[t]);
    // Stored before any modifier is registered, because ApplyCollectionSpec takes its level from
    // collectionLevelList and not from a parameter.
    collectionLevelList = std::move(lst);
    if (applySpec) {
        for (size_t t = 0; t < collectionLevelList.size(); ++t) ApplyAllOfType(static_cast<CollectionType>(t));
    }
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

void CollectionPopup::SetCollectionLevel(CollectionType type, std::vector<int32_t> lst, bool applySpec, bool isTrigger) {
    if (!Wrenfold::Tools::IsDefined(type)) return;
    // Types skipped over by the growth get a list with just the unused entry 0, for which
    // GetCollectionLevel answers 0.
    if (collectionLevelList.size() <= Index(type)) collectionLevelList.resize(Index(type) + 1, {0});
    FitList(type, lst);
    collectionLevelList[Index(type)] = std::move(lst);
    if (applySpec) ApplyAllOfType(type);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

void CollectionPopup::SetCollectionLevel(CollectionType type, int32_t idx, int32_t level, bool applySpec,
                                         bool isTrigger) {
    if (!Wrenfold::Tools::IsDefined(type) || Index(type) >= collectionLevelList.size() || idx < 1 ||
        static_cast<size_t>(idx) >= collectionLevelList[Index(type)].size()) {
        KelvaranTools::LogError(fmt::format("Collection entry {} of kind {} does not exist", idx, Wrenfold::Tools::ToInt(type)));
        return;
    }
    // Written as given, without the clamping of the list overloads, so the caller has to keep the
    // level within 0 and the entry's largest level. Both upgrade methods do.
    collectionLevelList[Index(type)][static_cast<size_t>(idx)] = level;
    if (applySpec) ApplyCollectionSpec(type, idx);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

int32_t CollectionPopup::GetCollectionLevel(CollectionType type, int32_t idx) const {
    // A type or entry that the lists do not hold counts as level 0, so levels can be asked for
    // before any are set.
    if (Index(type) >= collectionLevelList.size() || idx < 0) return 0;
    const auto& list = collectionLevelList[Index(type)];
    return static_cast<size_t>(idx) < list.size() ? list[static_cast<size_t>(idx)] : 0;
}

SpecBuff CollectionPopup::GetCollectionSpec(const CollectionInfo& info, int32_t level) {
    SpecBuff spec = info.specBuffPerLevel;
    // The buff keeps its type and only its value is zero, so a row can still show what the entry
    // gives.
    if (level <= 0) {
        spec.buffValue = BigDecimal::Zero();
        return spec;
    }
    float multiplier = 1.0f;
    // The last matching pair wins, so the list has to be in rising order of fromLevel. The
    // multiplier then applies to all levels, not just to those past the threshold: with 2 per
    // level and pairs (10, 1.5) and (20, 2), level 9 gives 18, level 10 gives 2 * 15 = 30 and
    // level 20 gives 2 * 40 = 80.
    for (const auto& [fromLevel, pairMultiplier] : info.specMultiplierList) {
        if (level >= fromLevel) multiplier = pairMultiplier;
    }
    const float factor = multiplier * static_cast<float>(level);
    spec.buffValue = info.specBuffPerLevel.buffValue * BigDecimal(static_cast<double>(factor));
    return spec;
}

void CollectionPopup::ApplyCollectionSpec(CollectionType type, int32_t idx) {
    const CollectionInfo* info = Info(type, idx);
    if (!info) {
        KelvaranTools::LogError(fmt::format("Collection entry {} of {} is not in the table", idx, Wrenfold::Tools::EnumName(type)));
        return;
    }
    // Uses the level stored at this moment, so a level has to be set before this is called. The
    // rows use this to register a whole series of presses at once.
    KelvaranSpecManager::Instance().AddBuff(GetCollectionSpecKey(type, idx), {GetCollectionSpec(*info, GetCollectionLevel(type, idx))});
}

SpecBuff CollectionPopup::GetCollectionSpec(CollectionType type, int32_t idx, int32_t level) const {
    const CollectionInfo* info = Info(type, idx);
    return info ? GetCollectionSpec(*info, level) : SpecBuff{};
}

const CollectionInfo* CollectionPopup::Info(CollectionType type, int32_t idx) {
    // Entry 0 is refused along with negative numbers, because the table's first place is unused.
    // Callers get null for anything outside the table and have to check for it.
    if (!Wrenfold::Tools::IsDefined(type) || idx <= 0) return nullptr;
    const std::vector<CollectionInfo>& entries = KelvaranAssetManager::Instance().GetCollectionInfoList(type);
    return idx < static_cast<int32_t>(entries.size()) ? &entries[static_cast<size_t>(idx)] : nullptr;
}

// ---- requirements and upgrades -----------------------------------------------------------------

int64_t CollectionPopup::GetRequirementNeed(const CollectionInfo& info, int32_t level) {
    // The figure needed to go from this level to the next. With a start of 10 and a term of 5,
    // level 0 needs 10 and level 3 needs 25. Both parts are widened before the multiplication, so
    // it runs in 64 bits.
    return static_cast<int64_t>(info.requirementStart) + static_cast<int64_t>(info.requirementTerm) * level;
}

CollectionPopup::HeroRequirement CollectionPopup::ParseHeroRequirement(const std::string& text) {
    HeroRequirement requirement;
    // Splits at the first two underscores: in "Hero_SummonPool_2" they are at 4 and 15, which
    // gives the kind "SummonPool" and the pool 2. Further underscores stay in the last part. A
    // text that does not read is logged and leaves the defaults in place.
    const size_t first = text.find('_');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('_', first + 1);
    if (second == std::string::npos) {
        KelvaranTools::LogError(fmt::format("Collection hero requirement \"{}\" does not read", text));
        return requirement;
    }
    requirement.kind = text.substr(first + 1, second - first - 1);
    const std::string last = text.substr(second + 1);
    if (requirement.kind == "SummonPool") {
        requirement.pool = KelvaranTools::ParseInt(last).value_or(0);
    } else if (auto attribute = Wrenfold::Tools::ParseEnum<SynergyAttribute>(last)) {
        requirement.attribute = *attribute;
    } else {
        KelvaranTools::LogError(fmt::format("Collection hero requirement \"{}\": no attribute \"{}\"", text, last));
    }
    return requirement;
}

int64_t CollectionPopup::GetRequirementValue(CollectionType type, const CollectionInfo& info) {
    if (type == CollectionType::Hero) {
        if (info.requirementIds.empty()) return 0;
        const HeroRequirement requirement = ParseHeroRequirement(info.requirementIds.front());
        const HeroManager& heroes = HeroManager::Instance();
        // An attribute or pool that the hero manager's lists do not cover counts as 0 instead of
        // reading past the end.
        const auto at = [](const std::vector<int32_t>& list, int32_t i) {
            return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
        };
        const int32_t attribute = Wrenfold::Tools::ToInt(requirement.attribute);
        if (requirement.kind == "Level") return at(heroes.heroesTotalLevelEachAttribute, attribute);
        if (requirement.kind == "Count") return at(heroes.heroesCountEachAttribute, attribute);
        if (requirement.kind == "SummonPool") return at(heroes.heroesPerSummonPool, requirement.pool);
        return 0;
    }
    // Every collectible has to reach the need, so the lowest level speaks for all: 7, 4 and 9 give
    // 4. Without any ids the starting value remains, and the requirement counts as met.
    int64_t lowest = std::numeric_limits<int32_t>::max();
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    for (const std::string& id : info.requirementIds) lowest = std::min<int64_t>(lowest, holdings.GetPropertyLevel(id));
    return lowest;
}

bool CollectionPopup::IsRequirementMet(CollectionType type, const CollectionInfo& info, int32_t level) {
    // The level passed in is the current one; the test is for the step to the one after it.
    return GetRequirementValue(type, info) >= GetRequirementNeed(info, level);
}

bool CollectionPopup::UpgradeOneCollection(CollectionType type, int32_t idx, bool applySpec) {
    const CollectionInfo* info = Info(type, idx);
    if (!info) return false;
    const int32_t level = GetCollectionLevel(type, idx);
    // Nothing has been changed yet when this refuses, so a false means that level, modifier and
    // saved data are as before.
    if (level >= info->maxLevel || !IsRequirementMet(type, *info, level)) return false;
    // Without applySpec the stored level runs ahead of the registered modifier until
    // ApplyCollectionSpec is called, as a row does when its button is released.
    SetCollectionLevel(type, idx, level + 1, applySpec, true);
    HeroesLinks::Current().SyncData();
    Sound(kUpgradeSound);
    return true;
}

// Counted in 64 bits: an entry without collectibles meets any need, and level + gained would pass
// the 32-bit range.
int32_t CollectionPopup::GetLevelAfterUpgradeToMax(const CollectionInfo& info, int32_t level, int64_t value) {
    const int64_t need = GetRequirementNeed(info, level);
    if (level >= info.maxLevel || value < need) return level;
    // With a start of 10 and a term of 5, level 2 needs 20. A value of 33 gives (33 - 20) / 5 + 1
    // = 3 levels and so level 5, whose next step would need 35. The 1 is the level that the need
    // itself pays for. Without a positive term there is nothing to divide by, and the gain is a
    // single level.
    const int64_t gained = info.requirementTerm > 0 ? (value - need) / info.requirementTerm + 1 : 1;
    return static_cast<int32_t>(std::min<int64_t>(info.maxLevel, level + gained));
}

void CollectionPopup::UpgradeOneCollectionToMax(CollectionType type, int32_t idx, bool saveSync) {
    const CollectionInfo* info = Info(type, idx);
    if (!info) return;
    const int32_t level = GetCollectionLevel(type, idx);
    if (level >= info->maxLevel) return;
    const int64_t value = GetRequirementValue(type, *info);
    if (value < GetRequirementNeed(*info, level)) return;
    // The modifier is registered at once, but the change event and the sync both hang on saveSync,
    // so a caller that raises many entries can pass false and do them once at the end.
    SetCollectionLevel(type, idx, GetLevelAfterUpgradeToMax(*info, level, value), true, saveSync);
    if (saveSync) HeroesLinks::Current().SyncData();
}

void CollectionPopup::OnClickUpgradeAllButton(int32_t type) {
    if (type < 0 || type >= kTabCount) return;
    const auto kind = static_cast<CollectionType>(type);
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    // Copied before the loop, since each upgrade in it already registers its modifier.
    const BigDecimal beforeBP = hub.battlePower;
    const BigDecimal beforeHP = hub.maxHealth();
    const int32_t count = CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(type)];
    // Goes by the rows, which hold the focused tab's entries. That fits the type passed in,
    // because each upgrade-all button sits on its own tab's page and only the focused page is
    // shown. Row r holds entry r + 1.
    for (int32_t r = 0; r < count && static_cast<size_t>(r) < _collectionIndices.size(); ++r) {
        CollectionIndex* row = _collectionIndices[static_cast<size_t>(r)].Get();
        // Hidden rows are entries the player has not unlocked yet, or places past this type's
        // count. They are left alone.
        if (!row || !row->gameObject().activeSelf() || !row->isUpgradable()) continue;
        UpgradeOneCollectionToMax(kind, r + 1, false);
        row->UpdateInnerValue();
    }
    // One event and one sync for the whole batch, in place of those left out in the loop.
    DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
    HeroesLinks::Current().SyncData();
    Sound(kUpgradeSound);
    Toast("UPGRADE_COMPLETE", ToastType::INFO);
    // Has to come before MoveToNotifiedTab, and goes through the whole type in the table instead
    // of only the rows.
    UpdateTabNotification(kind);
    MoveToNotifiedTab();
    ShowGains(beforeBP, beforeHP);
}

void CollectionPopup::ShowGains(const BigDecimal& beforeBP, const BigDecimal& beforeHP) {
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
    const double ratio = party.GetPlayerHealthRatio().value_or(0.0);
    UIManager& ui = UIManager::Instance();
    if (hub.battlePower != beforeBP) ui.ShowGapInfo(beforeBP, hub.battlePower, GapInfoType::BattlePower, 0);
    if (hub.maxHealth() != beforeHP) {
        ui.ShowGapInfo(beforeHP, hub.maxHealth(), GapInfoType::MaxHealth, 0);
        // Puts the player back at the same share of health, so that a change of the maximum does
        // not alter how full the bar is.
        if (party.GetPlayerHealthRatio()) party.RestorePlayerHealthRatio(ratio);
    }
}

// ---- tabs and scrolling ------------------------------------------------------------------------

void CollectionPopup::OnClickTabButton(int32_t tab) {
    if (tab >= 0 && tab < kTabCount) ActivateTab(static_cast<CollectionType>(tab));
}

void CollectionPopup::ActivateTab(CollectionType type) {
    if (!Wrenfold::Tools::IsDefined(type)) return;
    currentFocusedTabType = type;
    for (size_t t = 0; t < tabFocusedObjs.size(); ++t) {
        Show(tabFocusedObjs[t], t == Index(type));
        Show(tabPages[t], t == Index(type));
    }
    Write(titleText, General(std::string("TITLE_COLLECTION_") + kTabTitles[Index(type)]));
    const int32_t count = CORE_CONFIG::COLLECTION_COUNT[Index(type)];
    const int32_t progress = HeroesLinks::Current().GuideQuestProgress();
    // Counts the shown rows, which is what the scroll position is worked out from. It has to be
    // complete before UpdateScrollPosition runs.
    _currentActivatedIndexCount = 0;
    for (size_t r = 0; r < _collectionIndices.size(); ++r) {
        CollectionIndex* row = _collectionIndices[r].Get();
        if (!row) continue;
        const auto idx = static_cast<int32_t>(r) + 1;
        // Rows past this type's count get no info and are hidden, since the set of rows is as long
        // as the longest type.
        const CollectionInfo* info = static_cast<int32_t>(r) < count ? Info(type, idx) : nullptr;
        // An entry appears once the guide quest has come far enough, so shown rows need not be
        // consecutive.
        const bool shown = info && progress >= info->needProgress;
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        row->SetIndex(idx, type, *info);
        ++_currentActivatedIndexCount;
    }
    Show(noEntryObj, _currentActivatedIndexCount == 0);
    UpdateScrollPosition(false);
}

bool CollectionPopup::MoveToNotifiedTab() {
    for (int32_t tab = 0; tab < kTabCount; ++tab) {
        const auto type = static_cast<CollectionType>(tab);
        // The focused tab is passed over even when it has a badge, so a true means that the tab
        // has really changed.
        if (type != currentFocusedTabType && IsTabNotified(type)) {
            ActivateTab(type);
            return true;
        }
    }
    return false;
}

void CollectionPopup::UpdateScrollPosition(bool noMoveIfNothing) {
    // Put off by one frame's time, so the search sees the rows as they are then. With
    // noMoveIfNothing the list stays where it is when nothing can be upgraded; otherwise it goes
    // back to the top.
    KelvaranTools::InvokeWithParameters(*this, [this, noMoveIfNothing] { UpdateScrollPositionInner(noMoveIfNothing); },
                                        Engine::Time::deltaTime());
}

void CollectionPopup::UpdateScrollPositionInner(bool noMoveIfNothing) {
    // Counts shown rows only, not places in the vector: with the third row hidden, an upgradable
    // fourth row is at position 2.
    int32_t position = 0;
    for (const auto& row : _collectionIndices) {
        const CollectionIndex* r = row.Get();
        if (!r || !r->gameObject().activeSelf()) continue;
        if (r->isUpgradable()) {
            MoveScrollTo(_currentActivatedIndexCount, position);
            return;
        }
        ++position;
    }
    if (!noMoveIfNothing) MoveScrollTo(_currentActivatedIndexCount, 0);
}

void CollectionPopup::MoveScrollTo(int32_t totalStep, int32_t currentEntryIdx) {
    // A position of 1 is the top of the list and 0 its end. For the row at position 3 of 11 the
    // target is 1 - 3 / 10 = 0.7. A list of one row or none goes to the top, which also avoids
    // dividing by zero.
    StartScrollRoutine(totalStep <= 1 ? 1.0f
                                      : 1.0f - static_cast<float>(currentEntryIdx) / static_cast<float>(totalStep - 1));
}

void CollectionPopup::StopScrollRoutine() {
    // An id of 0 means that no routine was started.
    if (_scrollRoutine != 0) StopRoutine(_scrollRoutine);
    _scrollRoutine = 0;
}

void CollectionPopup::StartScrollRoutine(float targetPos) {
    // The earlier movement is ended first, or two routines would pull the list towards different
    // places.
    StopScrollRoutine();
    _scrollRoutine = StartRoutine(KelvaranTools::ScrollRoutine(scrollRect, targetPos));
}

// ---- badges ------------------------------------------------------------------------------------

bool CollectionPopup::IsCollectionUpgradable(CollectionType type) const {
    // Reads the table and the stored levels instead of the rows, so it can answer for tabs that
    // are not focused.
    const int32_t count = CORE_CONFIG::COLLECTION_COUNT[Index(type)];
    for (int32_t idx = 1; idx <= count; ++idx) {
        const CollectionInfo* info = Info(type, idx);
        if (info && GetCollectionLevel(type, idx) < info->maxLevel && IsRequirementMet(type, *info, GetCollectionLevel(type, idx)))
            return true;
    }
    return false;
}

bool CollectionPopup::IsTabNotified(CollectionType type) const {
    // The badge itself is the record, so the answer is as old as the last UpdateTabNotification or
    // SimpleNotiCheck for that type.
    return Wrenfold::Tools::IsDefined(type) && IsShown(tabNotifications[Index(type)]);
}

void CollectionPopup::UpdateTabNotification(CollectionType type) {
    if (!Wrenfold::Tools::IsDefined(type)) return;
    const bool upgradable = IsCollectionUpgradable(type);
    ShowOwner(tabNotifications[Index(type)], upgradable);
    ShowOwner(tabUpgradeAllButtons[Index(type)], upgradable);
    // After the tab's own badge, since the main badge is derived from the tab badges.
    UpdateMainNotification();
    // The type has just been looked at in full, so closing the book need not do it again.
    _needNotiInspectType[Index(type)] = false;
}

void CollectionPopup::SimpleNotiCheck() {
    // The quick check for the focused tab: it uses the button states that the rows already worked
    // out and evaluates no requirement. It depends on the rows having been redrawn since the last
    // change.
    bool any = false;
    for (const auto& row : _collectionIndices)
        if (const CollectionIndex* r = row.Get(); r && r->gameObject().activeSelf() && r->isUpgradable()) any = true;
    ShowOwner(tabNotifications[Index(currentFocusedTabType)], any);
    ShowOwner(tabUpgradeAllButtons[Index(currentFocusedTabType)], any);
    UpdateMainNotification();
}

void CollectionPopup::UpdateMainNotification() {
    bool any = false;
    for (int32_t tab = 0; tab < kTabCount; ++tab) any = any || IsTabNotified(static_cast<CollectionType>(tab));
    ShowOwner(mainNotification, any);
    // The icon drawer is told only when no tab has a badge left.
    if (!any) IconsDrawerManager::Instance().UpdateNoti();
}

void CollectionPopup::EnqueueNotiInspection(CollectionType type) {
    // Only sets a mark, so several changes to one type cost a single inspection when the book
    // closes.
    if (Wrenfold::Tools::IsDefined(type)) _needNotiInspectType[Index(type)] = true;
}

void CollectionPopup::CheckNotiLevelChangedCollectionType() {
    for (size_t t = 0; t < _needNotiInspectType.size(); ++t)
        if (_needNotiInspectType[t]) UpdateTabNotification(static_cast<CollectionType>(t));
    ResetNotiInspection();
}

}  // namespace Kelvaran::Core
