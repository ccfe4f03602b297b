/*
 * Builds and refreshes one row of the dungeon list and turns clicks on it into calls on the owning
 * popup. Build assembles the widgets and wires the clicks, and OnCreate then fills in the parts
 * that depend only on the dungeon type. UpdateDungeonSelectIndex copies the remaining counts and
 * the player's best stage into the texts, lock and badges, so it has to run again whenever those
 * values change. The row stores no counts or lock state of its own: the query methods read the
 * widgets back. SetDungeonSelectPopup must have been called before a click can open or close a
 * detail.
 */
#include "game/stage/DungeonSelectIndex.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

size_t Kind(DungeonType dungeonType) { return static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType)); }

// A type past the end of the list counts as 0 left, so a list that is still short or empty gives a
// red count and no badge instead of an out-of-range read.
int32_t EntryOf(const std::vector<int32_t>& list, DungeonType dungeonType) {
    const size_t kind = Kind(dungeonType);
    return kind < list.size() ? list[kind] : 0;
}

// With a maximum of 3, a count of 1 gives "1 / 3" in white and 0 gives "0 / 3" in red.
void SetCount(const Engine::Handle<Engine::Text>& text, int32_t count, int32_t max) {
    Engine::Text* t = text.Get();
    if (!t) return;
    t->text = fmt::format("{} / {}", count, max);
    t->color = count <= 0 ? COLOR_PRESET::KELVARAN_PASTEL_RED : COLOR_PRESET::KELVARAN_WHITE;
}

// Reads the object's own active flag, so a row inside a hidden parent still reports its lock. An
// empty handle counts as not shown.
bool Shown(const Engine::Handle<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

}  // namespace

DungeonSelectIndex& DungeonSelectIndex::Build(Engine::Transform& parent, DungeonType dungeonType, LocalizedLabelSet& labels) {
    const std::string name = "DungeonSelectIndex_" + std::string(Wrenfold::Tools::EnumName(dungeonType));
    Engine::Button& row = IconButton::Build(parent, name, {0.5f, 0.5f}, {kWidth, kHeight}, {}, "DungeonRowBackground", {});
    // Built switched off, so its creation step sees its widgets.
    row.gameObject().SetActive(false);
    DungeonSelectIndex& index = row.gameObject().AddComponent<DungeonSelectIndex>();
    // Must be set before the row is switched on at the end, because OnCreate picks icons and the
    // unlock stage by it.
    index.dungeonType = dungeonType;
    row.onClick.AddListener([&index] { index.OnClickIndex(); });
    // The focus frame is the row's own background image, so SetFocused recolours the whole row.
    index.focusedImage = row.gameObject().GetComponent<Engine::Image>();

    Engine::GameObject& contents = UIFactory::Stretched(row.transform(), "Contents");
    index.contentsObj = &contents;
    Engine::GameObject& title = UIFactory::Box(contents.transform(), "Title", {0.3f, 0.7f}, {300, 60});
    labels.Add(UIFactory::AddText(title, "", 34, Engine::TextAlignment::Left),
               "BATTLE_TYPE_" + std::string(Wrenfold::Tools::EnumName(dungeonType)))
        .autoSizing = true;
    index.titleRewardIcon = &RewardIcon::BuildShowing(contents.transform(), "TitleRewardIcon", {0.08f, 0.5f}, {110, 110});
    index.feeRewardIcon = &RewardIcon::BuildShowing(contents.transform(), "FeeRewardIcon", {0.62f, 0.5f}, {70, 70});
    index.feeCountText = &UIFactory::AddText(UIFactory::Box(contents.transform(), "FeeCountText", {0.75f, 0.5f}, {130, 60}), "", 32);
    Engine::GameObject& adIcon = UIFactory::Box(contents.transform(), "AdIcon", {0.85f, 0.5f}, {50, 50});
    UIFactory::AddImage(adIcon, "icon_ad", Engine::Color{1, 1, 1, 1}, false);
    index.adCountText = &UIFactory::AddText(UIFactory::Box(contents.transform(), "AdCountText", {0.94f, 0.5f}, {100, 60}), "", 32);
    // The badges hang on the row and not on the contents, so hiding the contents does not hide
    // them; the update switches them off itself.
    index.notification = &KelvaranNotification::Build(row.transform(), "Notification");
    index.adNotification = &KelvaranNotification::Build(row.transform(), "AdNotification");

    Engine::Button& locked = UIFactory::MakeButton(row.transform(), "Locked", {0.5f, 0.5f}, {kWidth, kHeight}, {}, "", {});
    if (auto* image = locked.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.7f};
    locked.onClick.AddListener([&index] { index.OnClickLockedObj(); });
    index.lockedObj = &locked.gameObject();
    // A locked row shows its lock beside what opens it.
    UIFactory::AddImage(UIFactory::Box(locked.transform(), "LockIcon", {0.0f, 0.5f}, {70, 70}, {40, 0}), "LockIcon",
                        Engine::Color{1, 1, 1, 1}, false);
    index.lockedText = &UIFactory::AddText(UIFactory::Box(locked.transform(), "LockedText", {0.5f, 0.5f}, {800, 70}), "", 34);
    // The cover starts hidden, so isLocked answers false until the first update has run.
    locked.gameObject().SetActive(false);
    row.gameObject().SetActive(true);
    return index;
}

void DungeonSelectIndex::SetDungeonSelectPopup(DungeonSelectPopup* popup) { _dungeonSelectPopup = popup; }

// Indexes the reward and unlock tables without a range check, so the row needs a valid dungeon
// type by now.
void DungeonSelectIndex::OnCreate() {
    const size_t kind = Kind(dungeonType);
    if (RewardIcon* icon = titleRewardIcon.Get()) icon->SetRewardIcon(Reward(DungeonManager::DUNGEON_REWARD_TYPES[kind], 0));
    if (RewardIcon* icon = feeRewardIcon.Get())
        icon->SetRewardIcon(Reward(RewardType::DungeonKey, 0, std::to_string(Wrenfold::Tools::ToInt(dungeonType))));
    // The Sanctuary's lock text is a localized sentence instead of a stage number, and
    // UpdateDungeonSelectIndex sets it on each refresh.
    if (dungeonType != DungeonType::Sanctuary)
        if (Engine::Text* text = lockedText.Get()) text->text = std::to_string(CORE_CONFIG::DUNGEON_UNLOCK_STAGE[kind]);
    if (KelvaranNotification* badge = notification.Get()) badge->SetNotiType(NotificationType::Normal);
    if (KelvaranNotification* badge = adNotification.Get()) badge->SetNotiType(NotificationType::Ad);
}

void DungeonSelectIndex::SetFocused(bool value) {
    if (Engine::Image* frame = focusedImage.Get())
        // A deep colour, so the row's white texts stay readable on it.
        frame->color = value ? COLOR_PRESET::KELVARAN_COLOR_FIRE[0] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
}

void DungeonSelectIndex::UpdateDungeonSelectIndex() {
    // Guards the unlock table lookup below, which has no range check of its own.
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return;
    if (dungeonType == DungeonType::Sanctuary)
        if (Engine::Text* text = lockedText.Get()) text->text = KelvaranTools::GetLocalizedString("General", "UNLOCK_AFTER_CONDITION");
    const DungeonManager& dungeons = DungeonManager::Instance();
    const int32_t keys = EntryOf(dungeons.dungeonRemainingCounts, dungeonType);
    const int32_t ads = EntryOf(dungeons.dungeonAdRemainingCounts, dungeonType);
    SetCount(feeCountText, keys, dungeons.GetCurrentDungeonMaxCount(dungeonType));
    SetCount(adCountText, ads, CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT);
    // Reaching the unlock stage is enough: with an unlock stage of 50, a best stage of 49 is
    // locked and 50 is open.
    const bool locked = KelvaranPlayerManager::Instance().bestStage < CORE_CONFIG::DUNGEON_UNLOCK_STAGE[Kind(dungeonType)];
    if (Engine::GameObject* cover = lockedObj.Get()) cover->SetActive(locked);
    if (Engine::GameObject* contents = contentsObj.Get()) contents->SetActive(!locked);
    KelvaranNotification* keyBadge = notification.Get();
    KelvaranNotification* adBadge = adNotification.Get();
    // At most one badge is on. With 1 key and 2 ad entries the key badge shows, with 0 and 2 the
    // ad badge, with 0 and 0 neither.
    if (keyBadge) keyBadge->gameObject().SetActive(!locked && keys > 0);
    if (adBadge) adBadge->gameObject().SetActive(!locked && keys <= 0 && ads > 0);
}

void DungeonSelectIndex::OnClickLockedObj() {
    if (dungeonType == DungeonType::Sanctuary) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "UNLOCK_AFTER_CONDITION_INFO"), ToastType::ERROR);
        return;
    }
    UIManager::ShowLockedStageToast(CORE_CONFIG::DUNGEON_UNLOCK_STAGE[Kind(dungeonType)]);
}

void DungeonSelectIndex::OnClickIndex() {
    // Plays before the popup is looked up, so a row without a popup still clicks audibly but does
    // nothing else.
    KelvaranAudioManager::Instance().PlayUiSound(DungeonSelectPopup::kRowSound);
    DungeonSelectPopup* popup = _dungeonSelectPopup.Get();
    if (!popup) return;
    // Both tests are needed: a matching type with no detail on screen has to open it, and a detail
    // of another type has to switch to this one.
    if (popup->IsDetailShown() && popup->currentDungeonType == dungeonType) {
        popup->CloseDungeonDetail(true);
    } else {
        popup->OpenDungeonDetail(dungeonType);
    }
}

// Gives the state as of the last update; a best stage raised since then is not seen until the row
// is refreshed.
bool DungeonSelectIndex::isLocked() const { return Shown(lockedObj); }

bool DungeonSelectIndex::isKeyBadgeShown() const {
    const KelvaranNotification* badge = notification.Get();
    return badge && badge->isOn();
}

bool DungeonSelectIndex::isAdBadgeShown() const {
    const KelvaranNotification* badge = adNotification.Get();
    return badge && badge->isOn();
}

}  // namespace Kelvaran::Core
