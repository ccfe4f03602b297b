#pragma once

#include <functional>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/SkillType.h"
#include "game/common/PropertyType.h"
#include "game/holdings/DebuffIcon.h"
#include "game/holdings/PropertyEntry.h"
#include "game/holdings/PropertyIcon.h"
#include "game/tools/ListScrollAnimation.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class RewardIcon;
class SynergyIcon;
class UpgradeResultPopup;

// The holdings screen of the six collectible kinds other than heroes: a tab per kind with its grid of
// cells, the detail of the chosen item, upgrades of one item or of every item of the kind (followed by
// the upgrade result), equipping and removing (skills into the skill dock, relics and wings into the
// slots of an overlay), and, while no item is chosen, the player-information view of what is equipped.
// Every change goes through the holdings, whose data events save it.
class PropertyPopup : public KelvaranPopup {
public:
    static constexpr int32_t kKindCount = 6;
    static constexpr int32_t kEquipSound = 0;
    static constexpr int32_t kRemoveSound = 1;
    static constexpr int32_t kTapSound = 16;
    static constexpr int32_t kOverlayOpenSound = 17;
    static constexpr int32_t kOverlayCloseSound = 18;
    static constexpr int32_t kUpgradeSound = 21;
    static constexpr double kServerSyncDelay = 5.0;

    PropertyType currentFocusedTabType = PropertyType::BasicSkill;
    int32_t currentOpenedTabs = 0;

    // The soul-weapon icons beside the party's portraits belong to the gear; its wiring sets how
    // they are refreshed.
    struct PlayerInfoViewLinks {
        std::function<void()> updateSoulWeaponViewIcons;

        template <class F>
        void VisitLinks(F&& f) const {
            f("updateSoulWeaponViewIcons", updateSoulWeaponViewIcons);
        }
    };
    PlayerInfoViewLinks playerInfoViewLinks;
    PropertyType currentDisplayingPropertyType = PropertyType::BasicSkill;
    int32_t currentDisplayingPropertyIdx = 0;  // 0: no detail shown
    std::string currentDisplayingPropertyId;
    std::array<std::vector<PropertyEntry*>, kKindCount> _propertyEntriesList;
    bool _isFirstOpen = true;
    KelvaranTools::ListScrollAnimation _scrollAnimation;
    SkillType displayedEquipSkillType = SkillType::BasicSkill;
    int32_t displayedEquipSkillIdx = 0;
    int32_t displayedEquipRelicIdx = 0;
    int32_t displayedEquipWingIdx = 0;

    // Neighbours set by the scene builder.
    UpgradeResultPopup* upgradeResultPopup = nullptr;
    ConfirmPopup* confirmPopup = nullptr;

    // Widgets.
    Engine::Handle<Engine::GameObject> mainNotification, upgradeAllNotification;
    std::array<Engine::Handle<Engine::GameObject>, kKindCount> tabNotifications, tabFocusObjs, tabContents, tabLockObjs;
    std::array<Engine::Handle<Engine::Text>, kKindCount> tabLabels;
    Engine::Handle<Engine::GameObject> detailPanel, cooldownObj, debuffInfoObj, playerInfoView;
    Engine::Handle<PropertyIcon> displayIcon;
    Engine::Handle<Engine::Image> nameBackground, detailGauge;
    Engine::Handle<Engine::Text> nameText, tierText, powerText, commentText, holdingEffectText, levelText, copiesText,
        cooldownText, debuffInfoText, summonButtonText;
    Engine::Handle<Engine::Button> equipButton, removeButton, upgradeButton, upgradeAllButton;
    Engine::Handle<Engine::ScrollRect> scrollRect;  // the cells of the focused kind
    Engine::Handle<Engine::GameObject> summonLockObj;
    std::vector<DebuffIcon*> debuffIcons;
    Engine::Handle<Engine::GameObject> equipSkillOverlay, equipRelicOverlay, equipWingOverlay;
    // The head of an overlay that places an item: its picture and its name on its tier's colour.
    struct OverlayHead {
        Engine::Handle<PropertyIcon> icon;
        Engine::Handle<Engine::Image> nameBackground;
        Engine::Handle<Engine::Text> name;
    };
    OverlayHead skillOverlayHead, relicOverlayHead, wingOverlayHead;
    Engine::Handle<SynergyIcon> overlayElementIcon, overlayClassIcon;
    Engine::Handle<Engine::Text> relicBaseEffectText;
    std::array<Engine::Handle<PropertyIcon>, 5> relicSlotIcons;
    std::array<Engine::Handle<Engine::GameObject>, 5> relicSlotLocks, relicSlotChangeDimmings;
    std::array<Engine::Handle<Engine::Image>, 5> relicSlotAddButtons;
    std::array<Engine::Handle<PropertyIcon>, 3> wingSlotIcons;
    std::array<Engine::Handle<Engine::GameObject>, 3> wingSlotLocks, wingSlotChangeDimmings;
    std::array<Engine::Handle<Engine::Image>, 3> wingSlotAddButtons;
    // Player-information view: 0 weapon, 1 armour, 2-6 relic slots, 7-9 wing slots.
    std::array<Engine::Handle<PropertyIcon>, 10> playerInfoViewIcons;
    std::array<Engine::Handle<Engine::GameObject>, 10> playerInfoViewAddObjs, playerInfoViewLockObjs;
    // Party portraits by position (0 the leader); the followers' lock, empty-place and empty-wing marks.
    std::array<Engine::Handle<UICharacter>, 3> playerInfoViewHeroes;
    std::array<Engine::Handle<Engine::GameObject>, 3> playerInfoViewHeroLockObjs, playerInfoViewHeroAddObjs,
        playerInfoViewWingDisabledObjs;
    Engine::Handle<Engine::Text> playerInfoViewNicknameText;

    static PropertyPopup& Build(Engine::Transform& parent);
    void OnCreate() override;
    void OnPopUIStack() override;
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;
    void ClosePopup(bool playSound) override;

    // Opening through the common entry runs the screen's own opening with its tweens.
    void OpenPopup() override { OpenPopup(false); }
    virtual void OpenPopup(bool noAnim);
    virtual void OpenPopup(PropertyType propertyType, bool noAnim);
    virtual void OnClickCloseButton();
    virtual void UpdateLockedStatus();
    virtual void OnClickLockedObj();
    // The shop's summon tab at the row of the focused kind (the shop's footer lock applies).
    virtual void OnClickSummonButton();
    virtual void ActivateTab(PropertyType propertyType);
    virtual void ActivateTab(PropertyType propertyType, bool justMoveTab);
    virtual void OnClickArrowLeftButton();
    virtual void OnClickArrowRightButton();
    virtual void DisplayPropertyInfo(PropertyType propertyType, int32_t propertyIdx);
    virtual void ClosePropertyDetail();
    virtual void UpdatePropertyDetailInfoUI();
    virtual void UpdatePropertyInfoGauge();
    virtual void UpdatePropertyDetailSpecInfo();
    virtual bool UpgradeOneEntry(PropertyType type, int32_t idx);
    virtual void OnClickPropertyInfoUpgradeButton();
    virtual void OnClickUpgradeAllButton();
    virtual void OnClickPropertyInfoEquipButton();
    virtual void OnClickPropertyInfoRemoveButton();
    virtual void DisplayEquipSkill(SkillType skillType, int32_t skillIdx);
    virtual void CloseEquipSkill();
    bool isEquipMode() const;
    virtual void DisplayEquipRelic(int32_t relicIdx);
    virtual void OnClickEquipRelic(int32_t slotIdx);
    virtual void CloseEquipRelic();
    virtual void DisplayEquipWing(int32_t wingIdx);
    virtual void OnClickEquipWing(int32_t slotIdx);
    virtual void CloseEquipWing();
    virtual void DisplayPlayerInfoView();
    // The party's soul-weapon icons (the inventory calls it as it closes while this screen is open).
    void UpdatePlayerInfoViewSoulWeaponViewIcons();
    virtual void HidePlayerInfoView();
    virtual void UpdateAllPlayerInfoViewHeroes();
    virtual void SetPlayerInfoViewHero(int32_t heroPos, int32_t nameTypeIdx);
    virtual void UpdatePlayerInfoViewPropertyIcon(PropertyType type, int32_t slotIdx);
    virtual void ShowDebuffInfo(const std::string& text);
    virtual void HideDebuffInfo();
    virtual void UpdateTabNotification(PropertyType type);
    virtual void UpdateMainNotification();
    virtual void UpdateUpgradeAllButtonStatus();
    virtual void UpdatePropertyEntries(PropertyType type);
    virtual void UpdateAllPropertyEntries();
    virtual void UpdatePropertyEntry(PropertyType type, int32_t idx);
    virtual void UpdatePropertyEntry(const std::string& propertyId);
    // After an equip or a removal of the kind: its cells, its slot icons and the detail's buttons.
    void RefreshAfterEquipChange(PropertyType type);
    virtual void MoveScrollTo(int32_t currentEntryIdx);
    void StopScrollRoutine();
    void StartScrollRoutine(float targetPosition);
    virtual void SetIsFirstOpen(bool value) { _isFirstOpen = value; }
    virtual void Reset() { _isFirstOpen = true; }
    virtual void ServerSync();

    bool IsTabUnlocked(PropertyType type) const;
    // What opens a kind's tab (slot 0) or one of its slots, as its lock shows it: the guide quest whose
    // tutorial opens weapons and armour, the best stage of a relic or wing slot.
    static std::string UnlockCondition(PropertyType type, size_t slot);
    bool isDetailShown() const { return currentDisplayingPropertyIdx != 0; }

private:
    void BuildTabs(Engine::Transform& panel);
    void BuildDetail(Engine::Transform& panel);
    void BuildOverlays(Engine::Transform& panel);
    void BuildPlayerInfoView(Engine::Transform& panel);
    void SetUpgradeButtonState(int32_t level, int32_t held);
    void WriteDetailTexts(int32_t level, bool allTexts);
    void SetSlotOverlay(PropertyType kind, int32_t idx);
    void ShowOverlayHead(OverlayHead& head, PropertyType kind, int32_t idx);
    void EquipIntoSlot(PropertyType kind, int32_t idx, int32_t slot);
    PropertyEntry* EntryOf(PropertyType type, int32_t idx) const;
};

}  // namespace Kelvaran::Core
